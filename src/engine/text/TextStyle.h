#pragma once

#include "engine/core/Strings.h"
#include "engine/text/Lettering.h"
#include "engine/text/layout/TextFormat.h"

#include <memory>

class Attributes;
struct ResourceFile;

// All that decides how a text looks.
struct TextStyle {
    Color color;
    TextFormat format;
    Lettering lettering;

    // Changes what the attributes give and keeps the rest. The colour is left to the caller: every graphic reads one.
    void Read(Attributes& in);
};

// The named styles that blueprints choose from.
class TextStyles {
public:
    static constexpr std::string_view kExtension = ".styles";
    static constexpr std::string_view kPath = "UI/TextStyles";
    static std::shared_ptr<TextStyles> Load(const ResourceFile& file);

    // Takes the style that the attribute names, if the attribute is there. An unknown name is reported.
    void ReadNamed(Attributes& in, std::string_view attribute, TextStyle& style) const;

private:
    StringMap<TextStyle> mStyles;
};
