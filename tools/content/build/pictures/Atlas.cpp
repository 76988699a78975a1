/*
 * Turns finished sprites into the two texts of an atlas. MakeCopies fills a sprite's compressed
 * copies through the cache, and Add then appends them to the pixels and a row about them to the
 * table. Add takes the copies as it finds them, so MakeCopies has to come first.
 */
#include "content/build/pictures/Atlas.h"

#include <fmt/format.h>

namespace Content {
namespace {

// Raise this with every change to how copies are made, or the cache keeps the old ones.
constexpr int kVersion = 2;
constexpr const char* kTableHeader = "path\twidth\theight\ttrimX\ttrimY\ttrimWidth\ttrimHeight\t"
                                     "sliceLeft\tsliceTop\tsliceRight\tsliceBottom\tpivotX\tpivotY\topaque\t"
                                     "opaqueX\topaqueY\topaqueWidth\topaqueHeight\t"
                                     "pixelWidth\tpixelHeight\tfull\thalf\tquarter\tend\n";

} // namespace

void AtlasSprite::MakeCopies(Cache& cache) {
    for (int copy = 0; copy < kCopyCount; ++copy) {
        // The three copies share one digest, so the copy's number goes into the key. Copy 2 is
        // halved twice, from the full size each time.
        copies[copy] = cache.Fetch(fmt::format("copy {} {} {}", kVersion, copy, cutout.digest), [&] {
            Pixels pixels = Pixels::FromPng(cutout.png);
            for (int halving = 0; halving < copy; ++halving)
                pixels = pixels.Halved();
            return pixels.Compressed();
        });
    }
}

Atlas::Atlas() : table(kTableHeader) {}

void Atlas::Add(const AtlasSprite& sprite) {
    // One offset more than there are copies, so that the last one has an end: 1000 bytes so far
    // and copies of 400, 100 and 30 give 1000, 1400, 1500 and 1530.
    std::vector<std::size_t> offsets{pixels.size()};
    for (const std::string& copy : sprite.copies)
        offsets.push_back((pixels += copy).size());

    const Box& frame = sprite.settings.frame;
    const Cutout::Shape& shape = sprite.cutout.shape;
    // Units for a pixel: 100 units over 150 pixels give 2/3.
    const double unitsAcross = frame.width / shape.frameWidth;
    const double unitsDown = frame.height / shape.frameHeight;
    const std::array trim = {shape.kept.x * unitsAcross, shape.kept.y * unitsDown, shape.kept.width * unitsAcross,
                             shape.kept.height * unitsDown};
    const std::array opaque = {shape.opaque.x * unitsAcross, shape.opaque.y * unitsDown,
                               shape.opaque.width * unitsAcross, shape.opaque.height * unitsDown};
    // The order must match kTableHeader.
    table += fmt::format("{}\t{:.7g}\t{:.7g}\t{:.7g}\t{:.7g}\t{:.7g}\t{}\t{:.7g}\t{}\t{}\t{}\n", sprite.path,
                         frame.width, frame.height, fmt::join(trim, "\t"), fmt::join(sprite.settings.slice, "\t"),
                         fmt::join(sprite.settings.pivot, "\t"), shape.isOpaque, fmt::join(opaque, "\t"),
                         shape.kept.width, shape.kept.height, fmt::join(offsets, "\t"));
}

} // namespace Content
