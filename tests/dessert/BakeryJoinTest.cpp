#include "support/PixelTest.h"

namespace {

// The room and the counter meet their plain side pieces in the middle of the window, as they do when the view follows
// a leaning tower sideways.
class BakeryJoinTest : public PixelTest {};

// What runs along the whole wall and counter has one tone on either side of the join: a paint that started afresh in
// each picture showed a step in the rail, the wooden top and the cloth.
TEST_F(BakeryJoinTest, TheBandsRunOnUnbrokenAcrossTheJoin) {
    // Placed as in the bakery, with the room's left edge in the middle of the window. Sprites are centred on their
    // nodes; the room's frame is 960 by 1800, and the counter's 960 by 540 from 360 below the room's middle.
    BuildOnCanvas(R"(
        <node name="RoomLeft" pos="-480,0"><Image sprite="bakery_room_side" raycast="false"/></node>
        <node name="Room" pos="480,0"><Image sprite="bakery_room" raycast="false"/></node>
        <node name="CounterLeft" pos="-500,-630"><Image sprite="bakery_counter_side" raycast="false"/></node>
        <node name="Counter" pos="480,-630"><Image sprite="bakery_counter" raycast="false"/></node>)");
    DrawFrame();
    struct Band {
        const char* name;
        int height;
    };
    // How far below the room's middle each band runs, clear of the lines drawn along it.
    for (const Band band : {Band{"rail", -188}, Band{"wooden top", -496}, Band{"cloth", -593}}) {
        constexpr int kBesideTheJoin = 6;
        EXPECT_THAT(PixelAt(kBesideTheJoin, band.height), LooksLike(PixelAt(-kBesideTheJoin, band.height), 3))
            << band.name;
    }
}

} // namespace
