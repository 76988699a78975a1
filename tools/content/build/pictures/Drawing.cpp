/*
 * Draws SVG layers with librsvg onto a cairo surface, back to front, and returns them as Pixels
 * with straight alpha. Render and RenderFitted work out the size and where the frame lies, and
 * both leave the drawing to Draw. A layer with a shift goes onto a surface of its own first, where
 * it is recoloured pixel by pixel before it is laid over the layers below. Until PixelsOf converts
 * them at the end, pixels are premultiplied 32-bit numbers with alpha on top.
 */
#include "content/build/pictures/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace Content {
namespace {

// The largest texture that we count on a graphics card to take.
constexpr int kLargestSide = 4096;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void DrawLayer(const std::string& svg, cairo_t* context, const RsvgRectangle& viewport, const Place& place) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    const Document document(rsvg_handle_new_from_data(bytes, svg.size(), &error), g_object_unref);
    if (document && rsvg_handle_render_document(document.get(), context, &viewport, &error))
        return;
    // Whichever call failed has set the error. Its message is copied, since g_error_free releases
    // it.
    const std::string reason = error->message;
    g_error_free(error);
    throw SourceError(place, "the picture cannot be drawn: {}", reason);
}

// Moves an amount the share of the way to 0 or, when the share is positive, to 1.
double Moved(double amount, double share) {
    // From 0.4 a share of 0.5 leads to 0.7 and one of -0.5 to 0.2. Shares beyond 1 either way
    // count as 1.
    return std::lerp(amount, share >= 0 ? 1.0 : 0.0, std::min(std::abs(share), 1.0));
}

// Rises from 0 to 1 between the two bounds, with 0.5 halfway, and stays level outside them. The
// bounds must differ.
double SmoothStep(double from, double to, double x) {
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// In sixths of a turn.
double HueOf(const std::array<double, 3>& rgb, double value, double chroma) {
    // Grey has no chroma; the small floor avoids a division by zero and its hue comes out as 0.
    const auto [r, g, b] = rgb;
    const double c = std::max(chroma, 0.0001);
    // Red lies at 0, green at 2 and blue at 4. A red that leans to blue is below 0, as 1, 0, 0.5
    // gives -0.5, which Modulo brings back into the circle.
    return value == r ? (g - b) / c : value == g ? (b - r) / c + 2 : (r - g) / c + 4;
}

// GLSL's mod, which is never negative for a positive divisor.
double Modulo(double x, double divisor) {
    // Modulo(-0.5, 6) is 5.5, where std::fmod would give -0.5.
    return x - divisor * std::floor(x / divisor);
}

// The extra surface is as large as the target, so the viewport holds for both and painting at 0, 0
// puts each pixel where it belongs. The shift must not reach the layers already on the target,
// hence the detour. The clip of the given context still applies when the result is painted.
void DrawShifted(const std::string& svg, const HsvShift& shift, cairo_t* context, const RsvgRectangle& viewport,
                 const Place& place) {
    cairo_surface_t* target = cairo_get_target(context);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    {
        const Context own(cairo_create(surface.get()), cairo_destroy);
        DrawLayer(svg, own.get(), viewport, place);
    }
    // Cairo has to finish its drawing before the bytes are read, and has to be told afterwards
    // that they were changed directly.
    cairo_surface_flush(surface.get());
    unsigned char* bytes = cairo_image_surface_get_data(surface.get());
    // Rows are a stride apart, which may be more than the width in pixels.
    for (int y = 0; y < height; ++y, bytes += cairo_image_surface_get_stride(surface.get())) {
        auto* row = reinterpret_cast<uint32_t*>(bytes);
        std::transform(row, row + width, row, [&](uint32_t pixel) { return shift.Shifted(pixel); });
    }
    cairo_surface_mark_dirty(surface.get());
    cairo_set_source_surface(context, surface.get(), 0, 0);
    cairo_paint(context);
}

Pixel Straightened(uint32_t premultipliedArgb) {
    const uint32_t alpha = premultipliedArgb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Half of alpha is added so that the division rounds: a channel of 64 under an alpha of
        // 128 gives (16320 + 64) / 128 = 128.
        return static_cast<uint8_t>(std::min(((premultipliedArgb >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Pixels PixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Pixels pixels(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* bytes = cairo_image_surface_get_data(surface);
    for (int y = 0; y < pixels.Height(); ++y, bytes += cairo_image_surface_get_stride(surface)) {
        const auto* row = reinterpret_cast<const uint32_t*>(bytes);
        std::transform(row, row + pixels.Width(), &pixels.At(0, y), Straightened);
    }
    return pixels;
}

// The viewport is where the frame lies among the pixels, and nothing is drawn outside the clip.
Pixels Draw(const Drawing& drawing, int width, int height, const RsvgRectangle& viewport, const RsvgRectangle& clip) {
    // A new image surface starts out clear, so what no layer covers stays transparent.
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    cairo_rectangle(context.get(), clip.x, clip.y, clip.width, clip.height);
    cairo_clip(context.get());
    for (size_t index = 0; index < drawing.layers.size(); ++index) {
        if (const auto shift = drawing.shifts.find(index); shift != drawing.shifts.end())
            DrawShifted(drawing.layers[index], shift->second, context.get(), viewport, drawing.place);
        else
            DrawLayer(drawing.layers[index], context.get(), viewport, drawing.place);
    }
    return PixelsOf(surface.get());
}

} // namespace

// Works on the straight colour and multiplies alpha back in at the end; alpha itself does not
// change. A clear pixel has no colour to shift and would divide by zero, so it returns early.
uint32_t HsvShift::Shifted(uint32_t premultipliedArgb) const {
    const uint32_t alpha = premultipliedArgb >> 24;
    if (alpha == 0)
        return 0;
    const auto channel = [&](int shift) { return (premultipliedArgb >> shift & 0xFF) / double(alpha); };
    const std::array rgb{channel(16), channel(8), channel(0)};
    const double value = std::ranges::max(rgb);
    const double chroma = value - std::ranges::min(rgb);
    // Both are in sixths of a turn, so 60 degrees count as 1.
    const double hue = HueOf(rgb, value, chroma) + this->hue / 60;
    double shiftedSaturation = chroma / std::max(value, 0.0001);
    // Near grey the hue means little, so the change of saturation fades out there. At a saturation
    // of 0.03 SmoothStep gives 0.5, and a full share moves it only halfway, to 0.515; pure grey
    // stays grey.
    shiftedSaturation = Moved(shiftedSaturation, saturation * SmoothStep(0, 0.06, shiftedSaturation));
    const double shiftedValue = Moved(value, this->value);
    uint32_t result = alpha << 24;
    // Pairs of a hue offset and the bits where the channel goes, for red, green and blue. A hue of
    // 0 gives them the pure levels 1, 0 and 0.
    for (const auto& [offset, shift] : {std::pair{0.0, 16}, {4.0, 8}, {2.0, 0}}) {
        const double pure = std::clamp(std::abs(Modulo(hue + offset, 6) - 3) - 1, 0.0, 1.0);
        const double level = std::lerp(1.0, pure, shiftedSaturation) * shiftedValue * alpha;
        // A premultiplied channel may not exceed its alpha.
        result |= static_cast<uint32_t>(std::clamp(std::lround(level), 0L, long(alpha))) << shift;
    }
    return result;
}

Pixels Drawing::Render(double density) const {
    // Rounded up to whole pixels, and the frame is stretched over them: 101 units at 1.5 are
    // 151.5, so 152 pixels are filled to the edge.
    const RsvgRectangle all{0, 0, std::ceil(frame.width * density), std::ceil(frame.height * density)};
    if (std::max(all.width, all.height) > kLargestSide)
        throw SourceError(place, "the picture is over {} pixels long: split it or lower data-density", kLargestSide);
    return Draw(*this, static_cast<int>(all.width), static_cast<int>(all.height), all, all);
}

Pixels Drawing::RenderFitted(const Box& part, int side) const {
    // The longer side of the part fills the square and must be above 0. A part of 100 by 50 on a
    // side of 192 has a scale of 1.92 and lies in a clip of 192 by 96 that starts at 0, 48.
    const double scale = side / std::max(part.width, part.height);
    const RsvgRectangle clip{(side - part.width * scale) / 2, (side - part.height * scale) / 2, part.width * scale,
                             part.height * scale};
    // Places the whole frame so that the part lands on the clip. If the part starts 10 units right
    // of the frame's edge, the frame starts 19.2 pixels left of the clip.
    const RsvgRectangle viewport{clip.x - (part.x - frame.x) * scale, clip.y - (part.y - frame.y) * scale,
                                 frame.width * scale, frame.height * scale};
    return Draw(*this, side, side, viewport, clip);
}

} // namespace Content
