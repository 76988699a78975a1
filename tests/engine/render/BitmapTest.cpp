/*
 * Checks sampling, cropping and PNG coding on small pictures with a different colour in each
 * quarter.
 */
#include "Pictures.h"
#include "engine/core/errors/Failure.h"
#include "engine/render/pictures/Png.h"
#include "support/PixelTest.h"

TEST(BitmapTest, SamplesBetweenPixelsWithTheOriginAtTheLowerLeft) {
    const Bitmap bitmap = Quarters(2);
    EXPECT_EQ(Pixel::From(bitmap.SampleBilinear({0, 0})), kBlue);
    // Places beyond the picture take the nearest edge pixel.
    EXPECT_EQ(Pixel::From(bitmap.SampleBilinear({7, 7})), kGreen);
    // The place is a fraction of the picture: .75 is the centre of the upper row and .5 lies
    // midway between its red and green pixels.
    EXPECT_THAT(Pixel::From(bitmap.SampleBilinear({0.5f, 0.75f})), LooksLike({128, 128, 0, 255}));
}

TEST(BitmapTest, StaysInsideItsEdges) {
    // Only column 1 of row 0 exists in this area. It is the upper right pixel, as rows count from
    // the top here, unlike in sampling.
    const Bitmap part = Quarters(2).Cropped({1, -1}, {2, 2});
    EXPECT_THAT(std::vector(part.Pixels().begin(), part.Pixels().end()),
                testing::ElementsAre(kNothing, kNothing, kGreen, kNothing));
    EXPECT_THROW(part.At(2, 0), Failure);
}

TEST(PngTest, KeepsEveryPixelAndRefusesDamage) {
    Bitmap bitmap = Quarters(16);
    // Strong colour at almost no alpha would be lost if colours were multiplied by alpha on the
    // way.
    bitmap.At(3, 1) = {10, 200, 30, 7};
    const std::string bytes = Png::Encode(bitmap);
    EXPECT_EQ(Png::Decode(bytes), bitmap);

    std::string scrambled = bytes;
    // This skips the four letters and hits the compressed data.
    scrambled[bytes.find("IDAT") + 8] ^= 0x55;
    for (const std::string& damaged : {std::string(), std::string("no picture"), bytes.substr(0, 70), scrambled})
        EXPECT_FALSE(Png::Decode(damaged));
    EXPECT_FALSE(Png::Write(bitmap, "/no/such/folder/picture.png"));
}
