/*
 * Keeps a text's content, format and lettering, and derives two cached stages from them: shaped
 * glyphs, then a layout in the node's rectangle. Setters mark a stage as stale; the work waits
 * until a layout, a preferred size or a drawing is asked for. Reshaping also voids the layout,
 * while a new rectangle or margin leaves the glyphs as they are.
 */
#include "engine/text/Text.h"

#include "engine/core/Screen.h"
#include "engine/platform/App.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <cmath>

namespace {

std::optional<SystemLanguage> gameLanguage;

} // namespace

SystemLanguage Text::Language() {
    return gameLanguage.value_or(App::Language());
}

void Text::SetLanguage(std::optional<SystemLanguage> language) {
    gameLanguage = language;
}

void Text::SetText(std::string_view text) {
    if (text == mText)
        return;
    mText = text;
    mIsShaped = false;
    OnTextChanged();
    TellPreferredSizeChanged();
}

void Text::SetFontSize(float size) {
    TextFormat format = mFormat;
    format.size = size;
    SetFormat(format);
}

void Text::SetFormat(const TextFormat& format) {
    if (format == mFormat)
        return;
    mFormat = format;
    // fmax and fmin pass over a NaN, so one given here ends up as the smallest size.
    for (float* size : {&mFormat.size, &mFormat.minSize})
        *size = std::fmin(std::fmax(*size, TextFormat::kSmallestSize), TextFormat::kLargestSize);
    mIsShaped = false;
    TellPreferredSizeChanged();
}

void Text::SetLettering(const Lettering& lettering) {
    const float oldMargin = Margin();
    mLettering = lettering;
    // Of the lettering, only the sum of weight and outline reaches the layout. Colours and shadow
    // are taken up at the next Draw, so changing them costs no new layout.
    if (Margin() == oldMargin)
        return;
    mIsLaidOut = false;
    TellPreferredSizeChanged();
}

float Text::PreferredWidth() const {
    return TextLayout::PreferredSize(Shaped(), mFormat, TextLayout::kNoLimit, Margin()).x;
}

float Text::PreferredHeight() const {
    return TextLayout::PreferredSize(Shaped(), mFormat, GetNode().Size().x, Margin()).y;
}

const TextLayout& Text::Layout() const {
    // Must come before the test below, because reshaping clears mIsLaidOut.
    const ShapedText& shaped = Shaped();
    const Rect box = GetNode().LocalRect();
    if (!mIsLaidOut || box != mLayoutBox) {
        mLayout.Refill(shaped, mFormat, box, Margin());
        mIsLaidOut = true;
        mLayoutBox = box;
    }
    return mLayout;
}

const ShapedText& Text::Shaped() const {
    const SystemLanguage language = mOwnLanguage.value_or(Language());
    // Comparing the language here lets SetLanguage take effect without telling any text.
    if (!mIsShaped || language != mShapedLanguage) {
        mShaped.Refill(ShownText(), language, mFormat.size);
        mIsShaped = true;
        mShapedLanguage = language;
        mIsLaidOut = false;
    }
    return mShaped;
}

void Text::Read(Attributes& in) {
    // The order decides who wins: present values, then the named style, which replaces all three,
    // then single attributes. Graphic::Read follows SetColor, so a colour that it reads overrides
    // the style's.
    TextStyle style{GetColor(), mFormat, mLettering};
    if (in.Has("style"))
        if (const auto styles = Resources::Load<TextStyles>(TextStyles::kPath))
            styles->ReadNamed(in, "style", style);
    style.Read(in);
    SetColor(style.color);
    SetFormat(style.format);
    SetLettering(style.lettering);
    Graphic::Read(in);

    if (std::string locale; in.Read("language", locale))
        mOwnLanguage = LanguageOfLocale(locale);
    if (std::string text; in.Read("text", text))
        SetText(text);
}

void Text::Check(const Attributes& in) {
    if (const std::optional<char32_t> missing = MissingGlyph())
        in.Report(fmt::format("No font has a glyph for U+{:04X}", static_cast<unsigned>(*missing)));
}

void Text::Draw(Painter& painter) {
    mLettering.Paint(painter, Layout(), GetColor(), Screen::PixelsPerUnit());
    onDrawn(painter);
}

Rect Text::LocalBounds() {
    // A whole font size around the bare glyphs holds any outline, shadow or underline.
    const TextLayout& layout = Layout();
    return {layout.ink.min - layout.fontSize, layout.ink.max + layout.fontSize};
}
