#pragma once

#include "content/build/pictures/SvgFile.h"

#include <array>
#include <optional>

namespace Content {

// A rectangle in a picture's units, y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Box&) const = default;
};

// What the attributes of a picture's root say about it (docs/pictures.md).
struct PictureSettings {
    static PictureSettings Of(const SvgFile& picture);

    Box frame;
    // Left, top, right, bottom.
    std::array<double, 4> slice{};
    // From the frame's top left.
    std::array<double, 2> pivot{};
    std::optional<double> density;

    std::string icon;
    std::vector<std::string> iconUnder;
    std::vector<std::string> iconOver;
    std::optional<Box> iconBox;
    // The name of the picture's line drawing, if it has one.
    std::string sketch;
    // The pictures and shared shapes that are her skin, which the build also draws in each of her other skins.
    std::vector<std::string> skin;

    bool IsSliced() const { return slice != decltype(slice){}; }
};

} // namespace Content
