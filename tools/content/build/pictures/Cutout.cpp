/*
 * Renders a drawing, cuts off the clear space around it and keeps the result in the cache as one
 * string, a raw Shape followed by a PNG. OfPicture, OfSketch and OfIcon differ in how they render;
 * Cut joins the string and Fetch takes it apart again. Fetch makes the digest from the layers, the
 * shifts and a text about the settings, so a setting that changes the pixels has to go into that
 * text.
 */
#include "content/build/pictures/Cutout.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cstring>

namespace Content {
namespace {

// Raise this with every change to how pictures are rendered or cut, or the cache keeps the old ones.
constexpr int kVersion = 2;
// The same for how sketches are drawn, which only they need.
constexpr int kSketchVersion = 2;
constexpr double kUsualDensity = 1.5;
// The smallest copy has a pixel for four of the picture's, and filtering reads one more all round.
constexpr int kOpaqueMargin = 8;
// Pictures that cover more get one pixel to a unit.
constexpr double kLargeArea = 700 * 700;

// Stops the picture when it is empty, so that callers can crop to the area or scale by it.
Area DrawnArea(const Pixels& pixels, const Place& place) {
    const Area area = pixels.DrawnArea();
    if (area.IsEmpty())
        throw SourceError(place, "nothing is drawn inside the frame");
    return area;
}

std::string Cut(const Pixels& pixels, bool keepsFrame, const Place& place) {
    const Area drawn = DrawnArea(pixels, place);
    const Area kept = keepsFrame ? Area{0, 0, pixels.Width(), pixels.Height()} : drawn;
    const Pixels piece = pixels.Cropped(kept);
    Area opaque = piece.OpaqueArea(kOpaqueMargin);
    // The opaque area was found within the piece and is moved into the frame: a piece kept from
    // 10, 20 with an opaque corner at 8, 8 gives 18, 28. An empty area stays as it is.
    if (!opaque.IsEmpty())
        opaque = {kept.x + opaque.x, kept.y + opaque.y, opaque.width, opaque.height};
    const Cutout::Shape shape{pixels.Width(), pixels.Height(), kept, piece.IsOpaque(), opaque};
    // These are the bytes of Shape as they lie in memory, so a change to its fields needs a new
    // kVersion as well.
    return std::string(reinterpret_cast<const char*>(&shape), sizeof shape) + piece.ToPng();
}

// Layer 1 with a hue of 30 and a value of -0.5 gives "1:30,0,-0.5 ". Without shifts the text is
// empty.
std::string ShiftsOf(const Drawing& drawing) {
    std::string shifts;
    for (const auto& [layer, shift] : drawing.shifts)
        shifts += fmt::format("{}:{},{},{} ", layer, shift.hue, shift.saturation, shift.value);
    return shifts;
}

Cutout Fetch(const Drawing& drawing, const std::string& how, Cache& cache, const std::function<std::string()>& cut) {
    // Another version of librsvg may draw the same text differently, so it counts too.
    Cutout cutout{.digest = Digest(fmt::format("{} {} {} {}{}", kVersion, LIBRSVG_VERSION, how, ShiftsOf(drawing),
                                               fmt::join(drawing.layers, "\n")))};
    const std::string bytes = cache.Fetch(cutout.digest, cut);
    cutout.png = bytes.substr(sizeof cutout.shape);
    std::memcpy(&cutout.shape, bytes.data(), sizeof cutout.shape);
    return cutout;
}

Pixels RenderAtUsualDensity(const Drawing& drawing) {
    // A cheap first test, as the drawn part cannot outgrow the frame. A frame of 1000 by 800 is
    // tried at 1: if 900 by 700 of it is drawn, that is over 490000 and the trial is the result;
    // if 600 by 500, it is rendered again at 1.5.
    if (drawing.frame.width * drawing.frame.height > kLargeArea) {
        Pixels coarse = drawing.Render(1);
        if (const Area drawn = DrawnArea(coarse, drawing.place); drawn.width * drawn.height > kLargeArea)
            return coarse;
    }
    return drawing.Render(kUsualDensity);
}

Box DrawnBox(const Drawing& drawing) {
    // At a density of 1 a pixel is a unit, so only the frame's corner has to be added.
    const Area area = DrawnArea(drawing.Render(1), drawing.place);
    return {drawing.frame.x + area.x, drawing.frame.y + area.y, 1.0 * area.width, 1.0 * area.height};
}

} // namespace

Cutout Cutout::OfPicture(const Drawing& drawing, const PictureSettings& settings, Cache& cache) {
    return Fetch(drawing, fmt::format("picture {} {}", settings.density.value_or(0), settings.IsSliced()), cache, [&] {
        const Pixels pixels = settings.density ? drawing.Render(*settings.density) : RenderAtUsualDensity(drawing);
        return Cut(pixels, settings.IsSliced(), drawing.place);
    });
}

Cutout Cutout::OfSketch(const Drawing& drawing, const PictureSettings& settings, Cache& cache) {
    // The sketch's own version lets sketches be redrawn while cached pictures stay valid.
    return Fetch(drawing, fmt::format("sketch {} {}", kSketchVersion, settings.density.value_or(0)), cache, [&] {
        const Pixels pixels = settings.density ? drawing.Render(*settings.density) : RenderAtUsualDensity(drawing);
        return Cut(pixels.Sketched(), false, drawing.place);
    });
}

Cutout Cutout::OfIcon(const Drawing& drawing, const PictureSettings& settings, Cache& cache) {
    const Box box = settings.iconBox.value_or(Box{});
    // Four zeros stand for a missing box, which DrawnBox then finds while rendering.
    return Fetch(drawing, fmt::format("icon {} {} {} {}", box.x, box.y, box.width, box.height), cache, [&] {
        // 128 units at 1.5 make 192 pixels.
        const int side = static_cast<int>(kIconSize * kUsualDensity);
        return Cut(drawing.RenderFitted(settings.iconBox ? box : DrawnBox(drawing), side), false, drawing.place);
    });
}

} // namespace Content
