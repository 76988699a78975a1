/*
 * Draws small pictures through materials into a 64 by 32 render texture and compares the pixels
 * read back with known ones. The fixture registers a probe shader and makes a material of it,
 * which the first three tests draw with or copy. The later tests load other shaders or the game's
 * own grey and skin materials, and send one pixel at a time through them. Expected faults are
 * taken from the error log, in the order they were caused.
 */
#include "engine/render/materials/Material.h"
#include "Pictures.h"
#include "engine/core/errors/Failure.h"
#include "engine/render/device/Programs.h"
#include "engine/render/pictures/RenderTexture.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/PixelTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MaterialTest : public PixelTest {
protected:
    MaterialTest() {
        AddResource("Probe/Stamp.shader", R"(<shader>
            <float name="_Keep" value="3"/><texture name="_Paper"/><keyword name="PAPER_ON"/>
            <pass target="_Keep">
              #ifdef PAPER_ON
              return Sample(_Paper, uv);
              #else
              return Sample(_MainTex, uv) * _Color;
              #endif
            </pass>
            <pass source="zero" target="zero">return vec4(1.0);</pass>
            <pass>return nonsense;</pass></shader>)");
        mStamp = Material::OfShader("Probe/Stamp");
    }

    // The single source pixel is stretched over the whole layer, so reading one corner is enough.
    // The layer is cleared first because a pass may blend with what an earlier call left there.
    Pixel Through(const Material& material, Pixel pixel) {
        Texture source(Bitmap({1, 1}, pixel));
        mLayer.Clear();
        mLayer.Fill(&source, &material);
        return mLayer.Pixels().At(0, 0);
    }

    std::shared_ptr<Material> mStamp;
    RenderTexture mLayer{{64, 32}};
};

TEST_F(MaterialTest, StampsUprightInPixelsFromTheTopLeft) {
    // Each quarter has its own colour, so a picture drawn upside down or mirrored would not match.
    Texture dab(Quarters(8));
    mLayer.Draw(&dab, Rect::At({10, 2}, {8, 8}), mStamp.get());
    Bitmap expected(mLayer.Size());
    expected.Paste(Quarters(8), {10, 2});
    EXPECT_EQ(mLayer.Pixels(), expected);

    // The pass returns white, but both its blend factors are zero, so it wipes the layer. Pass 3
    // is one past the last.
    mLayer.Fill(nullptr, mStamp.get(), 1);
    EXPECT_EQ(mLayer.Pixels(), Bitmap(mLayer.Size()));
    EXPECT_THROW(mLayer.Fill(nullptr, mStamp.get(), 3), Failure);
}

TEST_F(MaterialTest, PropertiesAndKeywordsSteerAPass) {
    mLayer.Clear({0, 0, 1});
    mStamp->SetColor({1, 0, 0, 0.5f});
    mLayer.Fill(nullptr, mStamp.get());
    // Half of the red is laid over half of the blue: 255 * 0.5 gives 128 in both channels, and the
    // alpha stays full.
    EXPECT_THAT(mLayer.Pixels().At(0, 0), LooksLike({128, 0, 128, 255}));
    mStamp->SetInt("_Keep", 0);
    mLayer.Fill(nullptr, mStamp.get());
    // With nothing of the target kept, the blue is gone, and the red reads back at full strength
    // with its own alpha of 128.
    EXPECT_THAT(mLayer.Pixels().At(0, 0), LooksLike({255, 0, 0, 128}));

    const auto paper = mStamp->Copy();
    paper->SetKeyword("PAPER_ON", true);
    // The keyword is on but no paper is set yet, so the sample comes back clear.
    EXPECT_EQ(Through(*paper, kWhite), kNothing);
    paper->SetTexture("_Paper", std::make_shared<Texture>(Bitmap({1, 1}, kGreen)));
    EXPECT_EQ(Through(*paper, kWhite), kGreen);
    // The original still takes the branch without paper: what was set on the copy has not reached
    // it.
    EXPECT_THAT(Through(*mStamp, kWhite), LooksLike({255, 0, 0, 128}));
}

TEST_F(MaterialTest, FaultsAreLoggedWithTheirPlace) {
    AddResource("Probe/Wrong.material", "<material shader='Probe/Stamp'>\n<set name='_Lost' value='1'/></material>");
    Resources::Load<Material>("Probe/Wrong");
    mStamp->SetVector("_Keep", Vec4(0));
    mLayer.Fill(nullptr, mStamp.get(), 2);
    // The same broken pass is drawn twice, yet the list below has room for only one error from it.
    mLayer.Fill(nullptr, mStamp.get(), 2);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Wrong.material:2"), HasSubstr("_Keep"), HasSubstr("Stamp.shader:11")));
}

// Each shader is loaded apart, as another run would load it, and those of one source share what was kept of it.
TEST_F(MaterialTest, AKeptProgramIsGivenOnlyForItsOwnSources) {
    const TemporaryFolder kept;
    // Declared after the folder, so it is destroyed first: programs stop being kept there before
    // the folder goes, also when an ASSERT leaves the test early.
    struct Forgets {
        ~Forgets() { Programs::KeepCompiledIn({}); }
    } forgets;
    Programs::KeepCompiledIn(kept.Path());
    int shaderCount = 0;
    const auto through = [&](std::string_view colour) {
        const std::string name = fmt::format("Probe/Tint{}", ++shaderCount);
        AddResource(name + ".shader",
                    fmt::format("<shader><pass>return Sample(_MainTex, uv) * {};</pass></shader>", colour));
        return Through(*Material::OfShader(name), kWhite);
    };
    const auto keptFiles = [&] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(kept.Path()))
            files.push_back(entry.path());
        return files;
    };

    constexpr std::string_view kRedSource = "vec4(1.0, 0.0, 0.0, 1.0)";
    constexpr std::string_view kGreenSource = "vec4(0.0, 1.0, 0.0, 1.0)";
    EXPECT_EQ(through(kRedSource), kRed);
    ASSERT_EQ(keptFiles().size(), 1u);
    const std::filesystem::path red = keptFiles().front();
    EXPECT_EQ(through(kRedSource), kRed);
    EXPECT_EQ(through(kGreenSource), kGreen);
    ASSERT_EQ(keptFiles().size(), 2u);
    const std::vector<std::filesystem::path> files = keptFiles();
    // A directory is listed in no particular order, so green's file is found as the one that is
    // not red's.
    const std::filesystem::path green = files.front() == red ? files.back() : files.front();

    // Green's file now holds red's program. Drawing green must still give green, so the file's
    // name alone may not decide what is used.
    std::filesystem::copy_file(red, green, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(through(kGreenSource), kGreen);
    ASSERT_TRUE(Files::Write(red, "damaged"));
    EXPECT_EQ(through(kRedSource), kRed);
    // Drawn once more, to go through whatever the draw after the damage left in the folder.
    EXPECT_EQ(through(kRedSource), kRed);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(MaterialTest, GreysHaveNoColourAndTheLockedOneIsDarker) {
    const Pixel gray = Through(*Resources::Load<Material>("UI/Materials/gray"), {255, 128, 0, 128});
    // 151 is the weighted brightness 0.299 * 255 + 0.587 * 128 + 0.114 * 0; the alpha passes
    // through unchanged.
    EXPECT_THAT(gray, LooksLike({151, 151, 151, 128}));
    EXPECT_LT(Through(*Resources::Load<Material>("UI/Materials/lock_gray"), {255, 128, 0, 128}).g, gray.g - 30);
}

TEST_F(MaterialTest, SkinShiftKeepsOutlinesDarkerThanTheSkin) {
    constexpr Pixel kSkin{255, 224, 200, 255};
    // Changed on a copy, since the loaded material may be shared with other users.
    const auto shift = Resources::Load<Material>("UI/Materials/ChangeHSV")->Copy();
    EXPECT_THAT(Through(*shift, kSkin), LooksLike(kSkin));
    shift->SetVector("_ChangeHSV", {-120, 0, 0, 0});
    // Red has hue 0, and 120 degrees back from it lies blue at 240.
    EXPECT_THAT(Through(*shift, {255, 0, 0, 128}), LooksLike({0, 0, 255, 128}));

    shift->SetVector("_ChangeHSV", {-2, 0.45f, -0.42f, 0});
    // Brightness is scaled by 1 - 0.42, so 255 becomes 148 and the outline's 200 becomes 116.
    // Saturation goes 0.45 of the way that is left to full: about 0.22 becomes 0.57 here, and 0.45
    // becomes 0.70 for the outline.
    EXPECT_THAT(Through(*shift, kSkin), LooksLike({148, 98, 64, 255}));
    EXPECT_THAT(Through(*shift, {200, 130, 110, 255}), LooksLike({116, 52, 35, 255}));
}

} // namespace
