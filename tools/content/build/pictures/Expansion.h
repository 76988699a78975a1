#pragma once

#include "content/build/pictures/SvgLibrary.h"

namespace Content {

// The picture as one SVG text that stands alone: the pictures that it names are drawn in place, shared styles go before
// its own and shared shapes after. Only what it uses is included, so that a change to one shared shape renders no more
// than the pictures that show it. A missing id or class is reported, and the picture is still made.
std::string Expand(const SvgFile& picture, const SvgLibrary& library, Problems& problems);

// Marks the copies of these pictures and shared shapes with kSkinMark, for SkinLayers to cut out.
std::string ExpandMarkingSkin(const SvgFile& picture, const SvgLibrary& library, Problems& problems,
                              const std::vector<std::string>& skin);

inline constexpr const char* kSkinMark = "data-skin-part";

} // namespace Content
