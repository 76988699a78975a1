/*
 * Chooses a font for each character: Cyrillic tries a face of its own first, then an order set by
 * the language applies. Fonts are found through Fontconfig, opened on first use and kept until the
 * program ends, so the pointers handed out can be stored and compared. A null result means that no
 * font in the order could be opened.
 */
#include "engine/text/fonts/Fonts.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/text/Utf8.h"
#include "engine/text/fonts/Font.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr FontBalance kThaiBalance{.scale = 1.08f, .weightShare = 0};
constexpr FontBalance kCjkBalance{.scale = 1, .weightShare = 0.15f};
// Its bold is already as heavy as Comfortaa's with a style's extra weight.
constexpr FontBalance kCyrillicBalance{.scale = 1, .weightShare = 0.5f};

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

// Listing, unlike matching, never answers with some other family.
std::optional<FontFile> FindBoldFace(const char* family) {
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, "Bold", nullptr),
        FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
        FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(config.get(), wanted.get(), fields.get()), FcFontSetDestroy);

    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    // path points into found's pattern, so it is copied before found is released.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.faceIndex);
    return file;
}

// The first installed one of some families, opened on first use.
class LazyFont {
public:
    LazyFont(std::vector<const char*> families, FontBalance balance)
        : mFamilies(std::move(families)), mBalance(balance) {}

    const Font* Get() {
        // The flag is set before the attempt, so a missing font is searched for and logged once,
        // and later calls return null right away.
        if (!std::exchange(mWasTried, true))
            Guarded([this] { Open(); });
        return mFont.get();
    }

private:
    void Open() {
        for (const char* family : mFamilies) {
            if (const std::optional<FontFile> file = FindBoldFace(family)) {
                mFont = std::make_unique<Font>(file->path, file->faceIndex, mBalance);
                return;
            }
        }
        Log::Error("The font {} Bold is not installed", mFamilies.front());
    }

    std::vector<const char*> mFamilies;
    FontBalance mBalance;
    std::unique_ptr<Font> mFont;
    bool mWasTried = false;
};

// The fonts are shared by all languages, and building these objects opens nothing. The language
// decides only which CJK face comes last, since the same Chinese character can have a different
// form in each region.
std::array<LazyFont*, 3> FallbackOrder(SystemLanguage language) {
    static LazyFont latin({"Comfortaa"}, {});
    static LazyFont thai({"Noto Looped Thai", "Noto Sans Thai Looped", "Noto Sans Thai"}, kThaiBalance);
    static LazyFont simplified({"Noto Sans CJK SC"}, kCjkBalance);
    static LazyFont traditional({"Noto Sans CJK TC"}, kCjkBalance);
    static LazyFont korean({"Noto Sans CJK KR"}, kCjkBalance);
    switch (language) {
    case SystemLanguage::ChineseTraditional: return {&latin, &thai, &traditional};
    case SystemLanguage::Korean: return {&latin, &thai, &korean};
    default: return {&latin, &thai, &simplified};
    }
}

// Comfortaa writes т, и, п, д and л as a hand does, and children who learn to read from print letters take т for m
// and д for g. Andika was made for learning to read; its letters are upright print ones, and its round strokes sit
// well beside Comfortaa's.
LazyFont& CyrillicFace() {
    static LazyFont cyrillic({"Andika"}, kCyrillicBalance);
    return cyrillic;
}

UScriptCode ScriptOf(char32_t codePoint) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(codePoint), &status);
    return U_SUCCESS(status) ? script : USCRIPT_COMMON;
}

// Controls, spaces and ignorable code points such as joiners draw nothing, so a font without them
// will still do.
bool NeedsGlyph(char32_t codePoint) {
    return u_charType(codePoint) != U_CONTROL_CHAR && !u_isUWhiteSpace(codePoint) &&
           !u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// An empty sequence suits any font that opened; the last step of Fonts::For uses this.
bool HasAll(const Font* font, std::u32string_view codePoints) {
    return font && std::ranges::all_of(codePoints, [font](char32_t c) { return font->Has(c) || !NeedsGlyph(c); });
}

const Font* FirstWithAll(std::u32string_view codePoints, SystemLanguage language) {
    // The first code point decides for the whole character. If the Cyrillic face is absent or
    // lacks a part, the usual order still gets its turn.
    if (!codePoints.empty() && ScriptOf(codePoints.front()) == USCRIPT_CYRILLIC)
        if (const Font* font = CyrillicFace().Get(); HasAll(font, codePoints))
            return font;
    for (LazyFont* candidate : FallbackOrder(language))
        if (const Font* font = candidate->Get(); HasAll(font, codePoints))
            return font;
    return nullptr;
}

} // namespace

const Font* Fonts::For(std::string_view character, SystemLanguage language) {
    const std::u32string codePoints = Utf8::Decode(character);
    if (const Font* font = FirstWithAll(codePoints, language))
        return font;
    // When no font has the whole character, say a letter with a rare mark, the font of its first
    // code point is taken so that the letter at least appears. Failing that, the first font that
    // opened is used.
    if (const Font* fontOfLetter = FirstWithAll(codePoints.substr(0, 1), language))
        return fontOfLetter;
    return FirstWithAll({}, language);
}

bool Fonts::IsNeutral(std::string_view character) {
    std::size_t position = 0;
    // Next needs a byte to read, so the character must not be empty. Digits, spaces and much
    // punctuation are common; many combining marks are inherited.
    const UScriptCode script = ScriptOf(Utf8::Next(character, position));
    return script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
}

const Font* Fonts::ForNeutral(std::string_view character, SystemLanguage language, const Font* beside) {
    // A full stop after a Cyrillic word stays in that word's font, where For would go through the
    // usual order. Testing beside first avoids opening the Cyrillic face when there is no
    // neighbour.
    if (beside && beside == CyrillicFace().Get() && HasAll(beside, Utf8::Decode(character)))
        return beside;
    return For(character, language);
}

std::optional<char32_t> Fonts::FirstMissing(std::string_view text, SystemLanguage language) {
    std::size_t begin = 0;
    for (const std::size_t end : Utf8::CharacterEnds(text)) {
        const std::string_view character = text.substr(begin, end - begin);
        const Font* font = For(character, language);
        // For may fall back to a font that lacks part of the character, so each code point is
        // tested again. With no font at all, the first one that needs a glyph is the answer.
        for (const char32_t codePoint : Utf8::Decode(character))
            if (NeedsGlyph(codePoint) && !(font && font->Has(codePoint)))
                return codePoint;
        begin = end;
    }
    return std::nullopt;
}
