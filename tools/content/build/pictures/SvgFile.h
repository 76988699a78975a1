#pragma once

#include "content/sources/Source.h"

#include <pugixml.hpp>

namespace Content {

// A parsed SVG source, which knows the line of everything in it.
class SvgFile {
public:
    explicit SvgFile(Source source);

    const Source& Origin() const { return mSource; }
    pugi::xml_node Root() const { return mDocument.document_element(); }
    // The offset counts into the text of a text node.
    Place PlaceOf(pugi::xml_node node, size_t offset = 0) const;

private:
    Source mSource;
    std::string mText;
    pugi::xml_document mDocument;
};

// A spot in an SVG file. Its line is counted only when there is something to report.
struct SvgSpot {
    const SvgFile* file = nullptr;
    pugi::xml_node node;
    size_t offset = 0;

    Place Where() const { return file->PlaceOf(node, offset); }
};

} // namespace Content
