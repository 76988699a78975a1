/*
 * Walks the template and brush tables and checks the pictures they name: a worn dress must hide
 * the underwear and leave one palm point clear, brush tips must share one size, and crayons need a
 * ramp that SetRamp accepts. Failures carry the row's key, so a bad row is named.
 */
#include "data/GlobalDefinition.h"
#include "data/tables/DiyTables.h"
#include "diy/canvas/RawImagePaintBrush.h"
#include "support/game/GameTest.h"

namespace {

using DiyContentTest = GameTest;

// How opaque a picture is at a point, measured from its centre.
float AlphaAt(Texture& picture, Vec2 size, Vec2 point) {
    // The point is measured from the centre: at a quarter of the size to the right, u is 0.25 +
    // 0.5 = 0.75. Beyond 0 to 1 the picture counts as clear, not as its edge pixel.
    const Vec2 uv = point / size + 0.5f;
    return uv == glm::clamp(uv, 0.f, 1.f) ? picture.Pixels().SampleBilinear(uv).a : 0;
}

TEST_F(DiyContentTest, EveryTemplateCoversHerUnderwearAndLeavesHerHandsFreeWhenWorn) {
    constexpr Vec2 kPalm{148, -118};
    const auto underwear = Resources::Load<Texture>("underwear");
    for (const Row<DiyTemplate>& row : DiyTemplate::Lis()) {
        const auto picture = Resources::Load<Texture>(row->Texture);
        const Vec2 centre = GlobalDefinition::Vector3Value(row->DressUpTemplate->Pos);
        // A saved painting shows at one unit to a pixel.
        const Vec2 size = Vec2(picture->Size()) * row->DressUpTemplate->Scale;
        // Underwear counts as uncovered where it is nearly opaque and the dress less than half so,
        // which leaves soft edges out.
        int uncovered = 0;
        for (float y = -220; y < 60; ++y)
            for (float x = -80; x < 80; ++x)
                uncovered += AlphaAt(*underwear, underwear->NativeSize(), {x, y}) > 0.9f &&
                             AlphaAt(*picture, size, Vec2(x, y) - centre) < 0.5f;
        EXPECT_EQ(uncovered, 0) << row->key;
        EXPECT_EQ(AlphaAt(*picture, size, kPalm - centre), 0) << row->key;
    }
}

TEST_F(DiyContentTest, EveryCrayonHasARampAndAllTipsAreOfOneSize) {
    const IVec2 tipSize = Resources::Load<Texture>("tip_round")->Size();
    for (const Row<PaintScrollViewTemplate>& row : PaintScrollViewTemplate::Lis()) {
        EXPECT_EQ(Resources::Load<Texture>(row->BrushTexture)->Size(), tipSize) << row->key;
        if (row->PaintScrollViewType == PaintScrollViewType::Crayon) {
            EXPECT_NO_THROW(RawImagePaintBrush().SetRamp(row->BrushChangeColor)) << row->key;
        }
    }
}

} // namespace
