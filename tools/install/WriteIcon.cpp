// Cuts the game's icon out of the built content, for the desktop's menus: write_icon CONTENT_FOLDER FILE
// Desktops look up icons by size among a fixed set, and the picture is twice one of them, so it is halved.

#include "engine/render/pictures/Png.h"
#include "engine/render/pictures/Texture.h"
#include "engine/resources/Resources.h"

#include <cstdlib>

namespace {

// Each pixel is the mean of four, weighed by their alpha so that clear pixels lend no colour to the edges.
Bitmap Halved(const Bitmap& picture) {
    Bitmap half(picture.Size() / 2);
    for (int y = 0; y < half.Height(); ++y)
        for (int x = 0; x < half.Width(); ++x) {
            glm::ivec4 sum{0};
            for (const IVec2 corner : {IVec2{0, 0}, IVec2{1, 0}, IVec2{0, 1}, IVec2{1, 1}}) {
                const Pixel pixel = picture.At(2 * x + corner.x, 2 * y + corner.y).Premultiplied();
                sum += glm::ivec4{pixel.r, pixel.g, pixel.b, pixel.a};
            }
            const glm::ivec4 mean = (sum + 2) / 4;
            half.At(x, y) = Pixel{static_cast<std::uint8_t>(mean.r), static_cast<std::uint8_t>(mean.g),
                                  static_cast<std::uint8_t>(mean.b), static_cast<std::uint8_t>(mean.a)}
                                .Unpremultiplied();
        }
    return half;
}

} // namespace

int main(int count, char** words) {
    if (count != 3)
        return EXIT_FAILURE;
    Resources::Mount(words[1]);
    const auto icon = Resources::Load<Texture>("app_icon");
    return icon && Png::Write(Halved(icon->Pixels()), words[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
