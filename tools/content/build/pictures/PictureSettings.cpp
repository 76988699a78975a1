/*
 * Turns the attributes of an SVG root into PictureSettings, or throws a SourceError at the root's
 * place. The viewBox is read first, as the frame that the default pivot, data-pivot and the limits
 * of data-slice are measured against. Then the other attributes are taken in whatever order they
 * stand, and only when all are in are they checked against each other.
 */
#include "content/build/pictures/PictureSettings.h"

#include "content/sources/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Content {
namespace {

// Throws unless the attribute holds exactly kCount numbers, so callers can unpack the array
// without a check.
template <size_t kCount>
std::array<double, kCount> ReadNumbers(pugi::xml_attribute attribute, const Place& place) {
    const std::vector<std::string> words = Words(attribute.value());
    std::array<double, kCount> numbers{};
    bool isSound = words.size() == kCount;
    for (size_t index = 0; isSound && index < kCount; ++index) {
        const char* end = words[index].data() + words[index].size();
        // The whole word must be used up, so "12px" is refused. from_chars also reads "inf" and
        // "nan", and NaN would pass the range checks of the callers.
        isSound = std::from_chars(words[index].data(), end, numbers[index]).ptr == end && std::isfinite(numbers[index]);
    }
    if (!isSound)
        throw SourceError(place, "{} must be {} number{}", attribute.name(), kCount, kCount == 1 ? "" : "s");
    return numbers;
}

Box ReadBox(pugi::xml_attribute attribute, const Place& place) {
    const auto [x, y, width, height] = ReadNumbers<4>(attribute, place);
    if (width <= 0 || height <= 0)
        throw SourceError(place, "{} must have a width and a height", attribute.name());
    return {x, y, width, height};
}

void ReadSetting(pugi::xml_attribute attribute, const Place& place, PictureSettings& settings) {
    const std::string_view name = attribute.name();
    if (name == "data-slice") {
        settings.slice = ReadNumbers<4>(attribute, place);
    } else if (name == "data-pivot") {
        const auto [x, y] = ReadNumbers<2>(attribute, place);
        // Moved from picture units to the frame's corner: with viewBox "10 20 100 50", a
        // data-pivot of "60 45" becomes {50, 25}.
        settings.pivot = {x - settings.frame.x, y - settings.frame.y};
    } else if (name == "data-density") {
        settings.density = ReadNumbers<1>(attribute, place)[0];
    } else if (name == "data-icon") {
        settings.icon = attribute.value();
    } else if (name == "data-icon-under") {
        settings.iconUnder = Words(attribute.value());
    } else if (name == "data-icon-over") {
        settings.iconOver = Words(attribute.value());
    } else if (name == "data-icon-box") {
        settings.iconBox = ReadBox(attribute, place);
    } else if (name == "data-sketch") {
        settings.sketch = attribute.value();
    } else if (name == "data-skin") {
        settings.skin = Words(attribute.value());
    } else if (name.starts_with("data-")) {
        // A misspelt setting stops here instead of being ignored; attributes without the data-
        // prefix, such as viewBox, pass by.
        throw SourceError(place, "unknown attribute {}", name);
    }
}

void Validate(const PictureSettings& settings, const Place& place) {
    // Borders may meet but not overlap: in a frame 100 wide, 60 and 40 pass, 60 and 41 do not.
    const auto [left, top, right, bottom] = settings.slice;
    if (std::ranges::min(settings.slice) < 0 || left + right > settings.frame.width ||
        top + bottom > settings.frame.height)
        throw SourceError(place, "the borders of data-slice do not fit into the frame");
    if (settings.density && *settings.density <= 0)
        throw SourceError(place, "data-density must be above 0");
    // Needs every attribute read, as data-icon may stand after data-icon-box.
    if (settings.icon.empty() && (settings.iconBox || !settings.iconUnder.empty() || !settings.iconOver.empty()))
        throw SourceError(place, "the icon has no name: data-icon is missing");
}

} // namespace

PictureSettings PictureSettings::Of(const SvgFile& picture) {
    const Place place = picture.PlaceOf(picture.Root());
    const pugi::xml_attribute viewBox = picture.Root().attribute("viewBox");
    if (!viewBox)
        throw SourceError(place, "the picture has no viewBox");
    PictureSettings settings{.frame = ReadBox(viewBox, place)};
    settings.pivot = {settings.frame.width / 2, settings.frame.height / 2};
    for (const pugi::xml_attribute attribute : picture.Root().attributes())
        ReadSetting(attribute, place, settings);
    Validate(settings, place);
    return settings;
}

} // namespace Content
