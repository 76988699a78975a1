#pragma once

#include "content/build/pictures/StyleRule.h"

#include <deque>
#include <map>

namespace Content {

// What one *.defs.svg file gives to the pictures of its folder and the folders below.
struct SharedDefs {
    explicit SharedDefs(const Source& source);

    SvgFile file;
    std::vector<StyleRule> rules;
    std::vector<pugi::xml_node> shapes;
    // For every id, the shape that has it or holds the element that has it.
    std::map<std::string, size_t> shapeById;

private:
    void Gather(pugi::xml_node parent);
    void NoteIds(pugi::xml_node element);
};

// All SVG sources, parsed: the pictures by name, and the shared shapes.
class SvgLibrary {
public:
    SvgLibrary(const std::vector<Source>& pictures, const std::vector<Source>& sharedDefs, Problems& problems);

    const std::map<std::string, SvgFile>& Pictures() const { return mPictures; }
    const SvgFile& PictureNamed(const std::string& name, const SvgSpot& namedAt) const;
    // The files that this picture includes, the one that wins first.
    std::vector<const SharedDefs*> SharedWith(const SvgFile& picture) const;

private:
    std::map<std::string, SvgFile> mPictures;
    std::deque<SharedDefs> mSharedDefs;
};

} // namespace Content
