#pragma once

#include "content/build/pictures/SvgFile.h"

namespace Content {

// One rule of a <style> element, read just far enough to tell which classes it paints.
struct StyleRule {
    SvgSpot spot;
    std::string text;
    // The classes that its selectors name.
    std::vector<std::string> classes;
    // One of its selectors names no class, so it may apply to any picture.
    bool isGeneral = false;
};

std::vector<StyleRule> ReadStyleRules(const SvgFile& file, pugi::xml_node style);

} // namespace Content
