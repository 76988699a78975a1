/*
 * Turns text into glyphs with HarfBuzz and glyphs into coverage images with FreeType, both reading
 * the same face of one file so that glyph numbers agree. Shaping yields fractions of the font
 * size; rasterising scales an outline to pixels, fills it and, when a spread is wanted, copies its
 * edges. What Filled returns no longer refers to the face, so Spread can work on it elsewhere.
 */
#include "engine/text/fonts/Font.h"

#include "engine/core/errors/Failure.h"
#include "engine/text/fonts/GlyphSpread.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <cmath>

namespace {

constexpr float kStepsPerPixel = 64; // FreeType's fixed point
constexpr float kMatrixOne = 0x10000;
constexpr float kMarkGap = 0.05f;

// Without ligatures every character has a box of its own.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

Vec2 InPixels(const FT_Vector* point) {
    return Vec2(point->x, point->y) / kStepsPerPixel;
}

GlyphEdges EdgesOf(FT_Outline& outline) {
    static constexpr FT_Outline_Funcs kSteps{
        .move_to =
            [](const FT_Vector* to, void* edges) {
                static_cast<GlyphEdges*>(edges)->MoveTo(InPixels(to));
                return 0;
            },
        .line_to =
            [](const FT_Vector* to, void* edges) {
                static_cast<GlyphEdges*>(edges)->LineTo(InPixels(to));
                return 0;
            },
        .conic_to =
            [](const FT_Vector* control, const FT_Vector* to, void* edges) {
                static_cast<GlyphEdges*>(edges)->CurveTo(InPixels(control), InPixels(to));
                return 0;
            },
        .cubic_to =
            [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* edges) {
                static_cast<GlyphEdges*>(edges)->CurveTo(InPixels(first), InPixels(second), InPixels(to));
                return 0;
            },
    };
    GlyphEdges edges;
    FT_Outline_Decompose(&outline, &kSteps, &edges);
    return edges;
}

GlyphImage BlankImageAround(const FT_Outline& outline, float spread) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    GlyphImage image;
    // Rounded outwards to whole pixels. With xMin 70, xMax 650 and a spread of 2, the left is
    // floor(1.09 - 2) = -1, the right ceil(10.16 + 2) = 13, and the width 14.
    image.corner = glm::floor(Vec2(box.xMin, box.yMin) / kStepsPerPixel - spread);
    image.size = IVec2(glm::ceil(Vec2(box.xMax, box.yMax) / kStepsPerPixel + spread)) - image.corner;
    // The new bytes are zero, which matters because FreeType draws over what the buffer holds.
    image.coverage.resize(image.size.x * image.size.y);
    return image;
}

void Fill(FT_Library library, FT_Outline& outline, GlyphImage& image) {
    FT_Bitmap target{};
    target.rows = image.size.y;
    target.width = image.size.x;
    // A positive pitch puts the top row first.
    target.pitch = image.size.x;
    target.buffer = image.coverage.data();
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(library, &outline, &target);
}

// Some releases of the looped Thai font put a tone mark into the vowel above its letter instead of on top of it.
void LiftCollidingMarks(std::vector<ShapedGlyph>& glyphs) {
    const auto isMarkAbove = [](const ShapedGlyph& glyph) { return glyph.advance == 0 && glyph.ink.min.y > 0; };
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        const ShapedGlyph& lower = glyphs[i - 1];
        ShapedGlyph& upper = glyphs[i];
        if (!isMarkAbove(lower) || !isMarkAbove(upper) || upper.ink.min.y > lower.ink.Centre().y)
            continue;
        // With the lower ink from 0.6 to 0.8 and the upper from 0.65 to 0.85, the upper starts
        // below the centre 0.7 and rises by 0.8 + 0.05 - 0.65 = 0.2, to start at 0.85. The next
        // mark is then measured against this new place.
        const Vec2 lift(0, lower.ink.max.y + kMarkGap - upper.ink.min.y);
        upper.offset += lift;
        upper.ink = Rect::At(upper.ink.min + lift, upper.ink.Size());
    }
}

} // namespace

struct Font::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    ~Handles() {
        hb_font_destroy(shaper);
        // Closes the library's faces as well, so the face needs no release of its own.
        FT_Done_FreeType(library);
    }
};

Font::Font(const std::string& file, int faceIndex, FontBalance balance)
    : mHandles(std::make_unique<Handles>()), mBalance(balance) {
    // FreeType's calls return nonzero on failure, and the first failure ends the chain, so the
    // face is not examined unless it was opened.
    if (FT_Init_FreeType(&mHandles->library) ||
        FT_New_Face(mHandles->library, file.c_str(), faceIndex, &mHandles->face) || !FT_IS_SCALABLE(mHandles->face))
        throw Failure("The font {} cannot be read", file);
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), faceIndex));
    // The shaper holds its own references, so the two owners above may let go at the end. Its
    // scale stays at the face's units per em, which Shape's conversion relies on.
    mHandles->shaper = hb_font_create(face.get());
}

Font::~Font() = default;

bool Font::Has(char32_t codePoint) const {
    hb_codepoint_t glyph;
    return hb_font_get_nominal_glyph(mHandles->shaper, codePoint, &glyph);
}

ShapingRoom::ShapingRoom() : mBuffer(hb_buffer_create()) {}

void ShapingRoom::Release::operator()(hb_buffer_t* buffer) const {
    hb_buffer_destroy(buffer);
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text, std::size_t begin, std::size_t end) const {
    ShapingRoom room;
    std::vector<ShapedGlyph> glyphs;
    Shape(text, begin, end, room, glyphs);
    return glyphs;
}

void Font::Shape(std::string_view text, std::size_t begin, std::size_t end, ShapingRoom& room,
                 std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = room.mBuffer.get();
    hb_buffer_clear_contents(buffer);
    // Passing the whole text with a range gives HarfBuzz the context and makes clusters count
    // bytes from the start of the text, not from begin.
    hb_buffer_add_utf8(buffer, text.data(), text.size(), begin, end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // The face decides the forms of the letters; left open, the language would be taken from the system's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so direction and language must be set
    // before it.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(mHandles->shaper, buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float unit = mBalance.scale / mHandles->face->units_per_EM;
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(mHandles->shaper, infos[i].codepoint, &ink);
        const Vec2 offset = Vec2(places[i].x_offset, places[i].y_offset) * unit;
        // HarfBuzz measures ink down from its top, so the height is negative: a bearing of 700 and
        // a height of -720 put the lower edge at -20.
        const Vec2 inkCorner = offset + Vec2(ink.x_bearing, ink.y_bearing + ink.height) * unit;
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance * unit, offset,
                          Rect::At(inkCorner, Vec2(ink.width, -ink.height) * unit)});
    }
    LiftCollidingMarks(glyphs);
}

FilledGlyph Font::Filled(unsigned glyph, float pixelSize, float spread) const {
    FT_Face face = mHandles->face;
    // A glyph without points, such as a space, gives an empty image.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) || face->glyph->outline.n_points == 0)
        return {};
    FT_Outline& outline = face->glyph->outline;
    // At 32 pixels, scale 1 and 1000 units per em this is 32 / 1000 * 64 * 65536, rounded to
    // 134218. It takes font units to 64ths of a pixel.
    const FT_Fixed scale = std::lround(pixelSize * mBalance.scale / face->units_per_EM * kStepsPerPixel * kMatrixOne);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &toPixels);

    FilledGlyph filled{BlankImageAround(outline, spread), {}, spread};
    // FreeType fills from the origin, so the image's corner is moved there. EdgesOf must run after
    // this, as edges count from that corner.
    FT_Outline_Translate(&outline, -filled.image.corner.x * kStepsPerPixel, -filled.image.corner.y * kStepsPerPixel);
    Fill(mHandles->library, outline, filled.image);
    if (spread > 0)
        filled.edges = EdgesOf(outline);
    return filled;
}

GlyphImage Font::Spread(FilledGlyph glyph) {
    if (glyph.spread > 0)
        SpreadGlyph(glyph.image, glyph.edges, glyph.spread);
    return std::move(glyph.image);
}
