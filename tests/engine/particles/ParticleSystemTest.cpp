/*
 * Checks how particle systems emit, move, stop and blend, first by their list of particles and
 * then by the pixels they leave. Make builds a system from a string of settings on a node scaled
 * by two, and Dot describes one motionless particle for the pixel tests. Time passes only through
 * the frames a test runs, so counts and positions can be worked out beforehand.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/PixelTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static Ref<ParticleSystem> Make(std::string_view settings, std::string_view bursts = "") {
        return Build(fmt::format(
                         "<node name='fx' scale='2'><ParticleSystem sprites='fx_dot' {}>{}</ParticleSystem></node>",
                         settings, bursts))
            ->Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsTheSameAtAnyFrameRate) {
    // Both runs cover two seconds, in frames of a third of a second or a sixtieth. The long frame
    // exceeds the loop of .3 seconds, so one frame may have to start more than one cycle.
    for (const int frames : {6, 120}) {
        const auto once = Make("delay='.1' rate='10' burst='3' life='9'", "<burst at='.5' count='4'/>");
        const auto looping = Make("loop='true' duration='.3' burst='2' life='9'");
        const auto limited = Make("burst='50' limit='20' life='9'");
        for (int frame = 0; frame < frames; ++frame)
            mEngine->RunFrame(2.0 / frames);
        // The first burst gives 3, the later one 4 and the rate 10 more over one second. A life of
        // 9 seconds keeps them all until the count.
        EXPECT_EQ(once->Particles().size(), 17u);
        // Cycles begin at 0, .3, .6, .9, 1.2, 1.5 and 1.8 seconds, which makes seven bursts of 2.
        EXPECT_EQ(looping->Particles().size(), 14u);
        EXPECT_EQ(limited->Particles().size(), 20u);
    }
}

TEST_F(ParticleSystemTest, FliesUnderGravityInEitherSpaceAndDies) {
    const auto local = Make("burst='1' life='1.5' direction='0' speed='10' gravity='0,-20'");
    const auto world = Make("burst='1' life='1.5' direction='0' speed='10' gravity='0,-20' space='world'");
    RunSeconds(0.5);
    // The particle is already in flight, so in world space it must not follow its node.
    world->GetNode().SetLocalPosition({500, 500});
    RunSeconds(0.5);
    // After one second the particle is at 10 * 1 across and -20 * 1 / 2 = -10 up, in the units of
    // its node.
    EXPECT_THAT(local->Particles()[0].position, IsNear({10, -10}));
    // World space includes the node's scale of two, so both distances double, and the move to 500
    // does not show.
    EXPECT_THAT(world->Particles()[0].position, IsNear({20, -20}));
    RunSeconds(0.6);
    // At 1.6 seconds the only particle has outlived its 1.5, and the system stops playing by
    // itself.
    EXPECT_FALSE(local->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayingAndStoppingReachTheSystemsBelow) {
    const auto outer = Make("play='false'");
    const auto inner = Make("play='false' loop='true' rate='60' life='.2'");
    inner->GetNode().SetParent(outer->GetNode());
    RunFrames();
    EXPECT_FALSE(outer->IsPlaying());
    outer->Play();
    RunSeconds(2);
    // The outer system does not loop, so after two seconds it counts as playing because of the one
    // below it.
    EXPECT_TRUE(outer->IsPlaying() && !inner->Particles().empty());
    outer->Stop();
    // Particles already out may live on after the stop, so the wait is longer than their life of
    // .2 seconds.
    RunSeconds(0.25);
    EXPECT_FALSE(outer->IsPlaying());
}

TEST_F(ParticleSystemTest, SettingsThatWouldHangAreRefused) {
    // A cycle without length would start anew forever within one frame, so the settings are
    // reported as an error instead.
    Make("duration='0' loop='true' rate='5'");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("above zero")));
}

using ParticlePixelTest = PixelTest;

// One dot that stands still, solid within a radius of some 120 units.
std::string Dot(std::string_view place, std::string_view settings) {
    return fmt::format("<node name='fx' {}><ParticleSystem sprites='fx_dot' burst='1' speed='0' life='9' size='400' "
                       "alphaOverLife='1' {}/></node>",
                       place, settings);
}

TEST_F(ParticlePixelTest, CoverOrAddLightInTheDrawCallOfTheImagesAround) {
    const std::string red = "<node name='Red' size='2000'><Image sprite='fx_dot' color='#FF0000'/></node>";
    const Ref<Node> alone = BuildOnCanvas(red);
    DrawFrame();
    const int callsWithoutParticles = Renderer::DrawCallCount();
    // The first canvas must go, or its draw calls would be counted again with the second.
    alone->DestroyNow();

    BuildOnCanvas(red + Dot("pos='0,300'", "colors='#00FF00'") +
                  Dot("pos='0,-300'", "colors='#00FF00' additive='true'") +
                  "<node name='After' pos='0,-380' size='40'><Image sprite='fx_dot' color='#0000FF'/></node>");
    DrawFrame();
    EXPECT_THAT(PixelAt(0, 300), LooksLike({0, 255, 0, 255}));
    // The green is added to the red below it, which gives yellow. The plain dot above replaces the
    // red.
    EXPECT_THAT(PixelAt(0, -300), LooksLike({255, 255, 0, 255}));
    // This image lies 80 units from the centre of the additive dot, well inside its solid part, so
    // adding light must end with the particles.
    EXPECT_THAT(PixelAt(0, -380), LooksLike({0, 0, 255, 255})) << "the next image covers again";
    // Everything here uses the same sprite, so neither the particles nor the change of blending
    // may split the batch.
    EXPECT_EQ(Renderer::DrawCallCount(), callsWithoutParticles);
}

TEST_F(ParticlePixelTest, KeepTheirOwnSortingOrderAndStayWithinTheirMask) {
    for (const char* mask : {"<RectMask/>", "<Image/><Mask showGraphic='false'/>"}) {
        const Ref<Node> canvas =
            BuildOnCanvas(fmt::format("<node name='Window' size='100,900'>{}{}{}</node>"
                                      "<node name='Lid' size='700,1000'><Image color='#FF0000'/></node>",
                                      mask, Dot("pos='0,250'", "order='1'"), Dot("pos='0,-250'", "")));
        DrawFrame();
        // The window is 100 wide and its mask ends at 50, so 45 shows the dot and 55 the lid,
        // although the dot is solid at both. Its order lifts it above the lid, which covers the
        // dot without one.
        EXPECT_THAT(PixelAt(45, 250), LooksLike({255, 255, 255, 255})) << mask;
        EXPECT_THAT(PixelAt(55, 250), LooksLike({255, 0, 0, 255})) << mask;
        EXPECT_THAT(PixelAt(0, -250), LooksLike({255, 0, 0, 255})) << mask;
        canvas->DestroyNow();
    }
}

} // namespace
