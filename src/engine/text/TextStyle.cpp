/*
 * Reads text styles from attributes and keeps the named ones. A style is built in layers: it
 * starts from a base or the caller's values, and the attributes that are present then replace
 * single fields. Numbers out of range, unknown names and duplicates are reported, and reading goes
 * on.
 */
#include "engine/text/TextStyle.h"

#include "engine/resources/Attributes.h"

#include <fmt/core.h>

namespace {

constexpr float kLargestSpread = 0.5f;
constexpr float kSmallestLineSpacing = 0.5f;
constexpr float kLargestLineSpacing = 10;

// In rows from the bottom, so that the place in the grid is the alignment.
void ReadAlignment(Attributes& in, Vec2& alignment) {
    constexpr int kColumns = 3;
    int place = 0;
    // The order of the names matters, as the index gives column and row. For "right", place 5
    // gives column 5 % 3 = 2 and row 5 / 3 = 1, halved to (1, 0.5).
    if (in.Read("align", place,
                {"bottom-left", "bottom", "bottom-right", "left", "centre", "right", "top-left", "top", "top-right"}))
        alignment = Vec2(place % kColumns, place / kColumns) / 2.f;
}

void ReadWithin(Attributes& in, std::string_view name, float& variable, float least, float most) {
    float value = 0;
    if (!in.Read(name, value))
        return;
    // Both ends are allowed. A NaN fails the comparisons and is reported too, leaving the variable
    // as it was.
    if (value >= least && value <= most)
        variable = value;
    else
        in.Report(fmt::format("{}=\"{}\" is not between {} and {}", name, value, least, most));
}

} // namespace

void TextStyle::Read(Attributes& in) {
    ReadWithin(in, "size", format.size, TextFormat::kSmallestSize, TextFormat::kLargestSize);
    ReadWithin(in, "minSize", format.minSize, TextFormat::kSmallestSize, TextFormat::kLargestSize);
    ReadAlignment(in, format.alignment);
    ReadWithin(in, "lineSpacing", format.lineSpacing, kSmallestLineSpacing, kLargestLineSpacing);
    in.Read("fit", format.fit, {"wrap-shrink", "shrink", "wrap", "none"});

    ReadWithin(in, "weight", lettering.weight, 0, kLargestSpread);
    ReadWithin(in, "outline", lettering.outline, 0, kLargestSpread);
    in.Read("outlineColor", lettering.outlineColor);
    in.Read("shadow", lettering.shadow);
    in.Read("shadowColor", lettering.shadowColor);
}

std::shared_ptr<TextStyles> TextStyles::Load(const ResourceFile& file) {
    auto styles = std::make_shared<TextStyles>();
    const Element root = Element::Parse(file);
    Attributes(root).ReadChildren("style", [&styles](Attributes& in) {
        TextStyle style;
        // The lookup sees the styles stored so far, so a base must stand before the styles built
        // on it. It overwrites the whole style and therefore comes before the other attributes.
        styles->ReadNamed(in, "base", style);
        in.Read("color", style.color);
        style.Read(in);
        std::string name;
        // emplace keeps the first style of a name; a later one is reported and dropped.
        if (in.Require("name", name) && !styles->mStyles.emplace(name, style).second)
            in.Report(fmt::format("There is already a text style \"{}\"", name));
    });
    return styles;
}

void TextStyles::ReadNamed(Attributes& in, std::string_view attribute, TextStyle& style) const {
    std::string name;
    if (!in.Read(attribute, name))
        return;
    if (const auto found = mStyles.find(name); found != mStyles.end())
        style = found->second;
    else
        in.Report(fmt::format("There is no text style \"{}\"", name));
}
