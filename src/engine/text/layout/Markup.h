#pragma once

#include "engine/core/Color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Room for a picture in a line: <quad name=coin size=40 pivotY=0.5 width=1 />.
struct InlineQuad {
    std::string name;
    float size = 0;          // its height, in units
    bool isRelative = false; // the size was a percentage, and is a fraction of the font size
    float pivotY = 0.5f;     // for whoever shows the picture
    float widthPerHeight = 1;
};

// A text with its colour and quad tags taken out. Anything else that looks like a tag is plain text.
class Markup {
public:
    // What is known of one byte of the plain text.
    struct Origin {
        std::size_t sourceBegin = 0; // of its code point or quad tag
        std::size_t sourceEnd = 0;
        std::optional<Color> color;
        std::optional<std::size_t> quad;
    };

    Markup() = default;
    explicit Markup(std::string_view source) { Read(source); }

    // Takes another source in place of the last, in the same room.
    void Read(std::string_view source);

    // Sound UTF-8 in which each quad is one object replacement character.
    const std::string& Plain() const { return mPlain; }
    const Origin& OriginOf(std::size_t plainPosition) const { return mOrigins[plainPosition]; }
    const std::vector<InlineQuad>& Quads() const { return mQuads; }
    // The position in the source after each character or quad. A typewriter that cuts there splits neither a
    // character nor a tag.
    std::vector<std::size_t> CharacterEnds() const;

private:
    bool ReadTag(std::string_view source, std::size_t& position);
    void Append(char32_t codePoint, Origin origin);

    std::string mPlain;
    std::vector<Origin> mOrigins;
    std::vector<InlineQuad> mQuads;
    std::vector<Color> mOpenColors;
};
