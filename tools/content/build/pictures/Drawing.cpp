#include "content/build/pictures/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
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
    const std::string reason = error->message;
    g_error_free(error);
    throw SourceError(place, "the picture cannot be drawn: {}", reason);
}

Pixel Straightened(uint32_t premultipliedArgb) {
    const uint32_t alpha = premultipliedArgb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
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
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    cairo_rectangle(context.get(), clip.x, clip.y, clip.width, clip.height);
    cairo_clip(context.get());
    for (const std::string& layer : drawing.layers)
        DrawLayer(layer, context.get(), viewport, drawing.place);
    return PixelsOf(surface.get());
}

} // namespace

Pixels Drawing::Render(double density) const {
    const RsvgRectangle all{0, 0, std::ceil(frame.width * density), std::ceil(frame.height * density)};
    if (std::max(all.width, all.height) > kLargestSide)
        throw SourceError(place, "the picture is over {} pixels long: split it or lower data-density", kLargestSide);
    return Draw(*this, static_cast<int>(all.width), static_cast<int>(all.height), all, all);
}

Pixels Drawing::RenderFitted(const Box& part, int side) const {
    const double scale = side / std::max(part.width, part.height);
    const RsvgRectangle clip{(side - part.width * scale) / 2, (side - part.height * scale) / 2, part.width * scale,
                             part.height * scale};
    const RsvgRectangle viewport{clip.x - (part.x - frame.x) * scale, clip.y - (part.y - frame.y) * scale,
                                 frame.width * scale, frame.height * scale};
    return Draw(*this, side, side, viewport, clip);
}

} // namespace Content
