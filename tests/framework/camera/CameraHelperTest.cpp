/*
 * Takes snapshots of a scene with a different colour in each quarter, so that a single pixel tells
 * which part of the view it came from. The fixture builds the scene, finds the camera in it and
 * runs frames before a test starts. The tests then compare whole views, regions and watermarked
 * pictures, whose pixels are indexed from the upper left.
 */
#include "framework/camera/CameraHelper.h"

#include "support/PixelTest.h"

using namespace GameFramework;

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// The camera sees red at the upper left, green at the lower right, half-clear white at the upper right, and nothing at
// the lower left.
class CameraHelperTest : public PixelTest {
protected:
    CameraHelperTest() { RunFrames(); }

    Ref<Node> mScene = Build(R"(
        <node name="Scene">
          <node name="Camera"><Camera/></node>
          <node name="Canvas"><Canvas camera="Camera"/><CanvasScaler/>
            <node name="Red" size="640" pos="-320,320"><Image color="#ff0000"/></node>
            <node name="Green" size="640" pos="320,-320"><Image color="#00ff00"/></node>
            <node name="Veil" size="640" pos="320,320"><Image alpha=".5"/></node>
          </node>
        </node>)");
    // Initialised from mScene, so it must stay declared after it.
    Camera& mCamera = *mScene->GetBelow<Camera>();
    Texture mMark{Bitmap({4, 4}, kBlue)};
};

TEST_F(CameraHelperTest, TheRealRectIsCentredWhereverTheCameraStands) {
    mCamera.SetSize(5);
    mCamera.GetNode().SetLocalPosition({7, 3});
    const Rect rect = CameraHelper::Get2dCameraRealRect(mCamera);
    // Half the height is the size, 5, and the window is three wide to five high, so half the width
    // is 3. The camera's position of {7, 3} does not enter into it.
    EXPECT_THAT(rect.min, IsNear({-3, -5}));
    EXPECT_THAT(rect.max, IsNear({3, 5}));
}

TEST_F(CameraHelperTest, ASnapshotKeepsOrDropsItsTransparency) {
    const Bitmap clear = CameraHelper::Snapshoot(mCamera, 60, 100, true);
    EXPECT_EQ(clear.Size(), IVec2(60, 100));
    EXPECT_THAT(clear.At(10, 10), LooksLike(kRed));
    EXPECT_THAT(clear.At(50, 90), LooksLike(kGreen));
    EXPECT_THAT(clear.At(50, 10), LooksLike({255, 255, 255, 128}));
    EXPECT_EQ(clear.At(10, 90).a, 0);

    const Bitmap opaque = CameraHelper::Snapshoot(mCamera, 60, 100, false);
    // Without transparency the half-clear white is blended over black, which gives 128 in each
    // colour.
    EXPECT_THAT(opaque.At(50, 10), LooksLike({128, 128, 128, 255}));
    EXPECT_THAT(opaque.At(10, 90), LooksLike(kBlack));
}

TEST_F(CameraHelperTest, ARegionCountsFromTheLowerLeftAndMustLieInside) {
    // The region covers columns 20 to 49 and starts 10 rows above the bottom. Its top edge is 10 +
    // 45 = 55 rows up, which is row 45 from the top. The middle of the view, column 30 and row 50,
    // is therefore {10, 5} in the region, where the four colours meet.
    const Bitmap region = CameraHelper::Snapshoot(mCamera, 20, 10, 30, 45, 60, 100, false);
    EXPECT_EQ(region.Size(), IVec2(30, 45));
    EXPECT_THAT(region.At(9, 4), LooksLike(kRed));
    EXPECT_THAT(region.At(9, 5), LooksLike(kBlack));
    EXPECT_THAT(region.At(10, 5), LooksLike(kGreen));

    // Columns 40 to 69 do not fit into a width of 60.
    EXPECT_THROW(CameraHelper::Snapshoot(mCamera, 40, 0, 30, 45, 60, 100, false), Failure);
    EXPECT_THROW(CameraHelper::Snapshoot(mCamera, 0, 100, false), Failure);
}

TEST_F(CameraHelperTest, AWatermarkCountsFromTheUpperLeftOfTheWholeView) {
    const Rect corner{{0, 0}, {10, 20}};
    const Bitmap whole = CameraHelper::Snapshoot(mCamera, 60, 100, mMark, corner, true);
    EXPECT_THAT(whole.At(9, 19), LooksLike(kBlue));
    EXPECT_THAT(whole.At(10, 19), LooksLike(kRed));
    EXPECT_THAT(whole.At(9, 20), LooksLike(kRed));

    // The region's top row is 100 - (60 + 30) = 10 in the whole view and its first column is 5. Of
    // the mark's 10 x 20 pixels, 5 columns and 10 rows remain.
    const Bitmap region = CameraHelper::Snapshoot(mCamera, 5, 60, 20, 30, 60, 100, mMark, corner, true);
    EXPECT_THAT(region.At(4, 9), LooksLike(kBlue));
    EXPECT_THAT(region.At(5, 10), LooksLike(kRed));
}

TEST_F(CameraHelperTest, AWatermarkBlendsIntoACopyOfAPhoto) {
    Bitmap pixels({8, 8}, kRed);
    pixels.At(0, 7) = kGreen;
    Texture photo(pixels);
    Texture faint(Bitmap({2, 2}, {0, 0, 255, 128}));
    const Bitmap marked = CameraHelper::AddWaterMark(photo, faint, {{0, 0}, {4, 4}});
    // An alpha of 128 leaves 127 of the red and adds 128 of the blue. The 2 x 2 mark is stretched
    // over the 4 x 4 rectangle.
    EXPECT_THAT(marked.At(1, 1), LooksLike({127, 0, 128, 255}));
    EXPECT_THAT(marked.At(0, 7), LooksLike(kGreen));
    EXPECT_EQ(photo.Pixels(), pixels);
}

} // namespace
