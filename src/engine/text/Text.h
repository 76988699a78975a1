#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/graphics/Graphic.h"
#include "engine/text/TextStyle.h"
#include "engine/text/layout/ShapedText.h"
#include "engine/text/layout/TextLayout.h"

// A text in its node's rectangle, filled with the graphic's colour. By default it wraps and then shrinks until it
// fits; a width or height of zero sets no limit. It is laid out when somebody asks or draws, and again only after a
// change. docs/text.md has the tags and the attributes.
class Text : public Graphic {
public:
    // For whatever is drawn along with the letters.
    Delegate<void(Painter&)> onDrawn;

    // The language of every text that names none of its own. It is the system's until the game sets one.
    static SystemLanguage Language();
    static void SetLanguage(std::optional<SystemLanguage> language);

    const std::string& GetText() const { return mText; }
    void SetText(std::string_view text);

    float FontSize() const { return mFormat.size; }
    void SetFontSize(float size);
    const TextFormat& Format() const { return mFormat; }
    void SetFormat(const TextFormat& format);
    const Lettering& GetLettering() const { return mLettering; }
    void SetLettering(const Lettering& lettering);

    // At the full font size: the width without wrapping, and the height at the node's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // Where the characters and quads lie, in the node's space. Good until the next change.
    const TextLayout& Layout() const;
    bool Overflows() const { return Layout().overflows; }
    // The first character that no font has.
    std::optional<char32_t> MissingGlyph() const { return Shaped().missingGlyph; }

    void Read(Attributes& in) override;
    void Check(const Attributes& in) override;
    void Draw(Painter& painter) override;
    Rect LocalBounds() override;
    Vec2 PreferredSize() override { return {PreferredWidth(), PreferredHeight()}; }

protected:
    // What is laid out and drawn, and what the layout's source positions count in.
    virtual const std::string& ShownText() const { return mText; }
    virtual void OnTextChanged() {}

private:
    const ShapedText& Shaped() const;
    float Margin() const { return mLettering.weight + mLettering.outline; }

    std::string mText;
    TextFormat mFormat;
    Lettering mLettering;
    std::optional<SystemLanguage> mOwnLanguage;

    // Refilled rather than made anew, so that a label that changes often, such as a clock, reuses their room.
    mutable ShapedText mShaped;
    mutable bool mIsShaped = false;
    mutable SystemLanguage mShapedLanguage{};
    mutable TextLayout mLayout;
    mutable bool mIsLaidOut = false;
    mutable Rect mLayoutBox;
};
