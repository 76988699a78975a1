/*
 * Keeps the text beside the tree parsed from it, because pugixml reports errors and nodes only as
 * offsets, and LineAt needs the text to turn an offset into a line.
 */
#include "content/build/pictures/SvgFile.h"

#include "content/sources/Text.h"

namespace Content {

SvgFile::SvgFile(Source source) : mSource(std::move(source)), mText(mSource.Read()) {
    const pugi::xml_parse_result result = mDocument.load_buffer(mText.data(), mText.size());
    if (!result)
        throw SourceError(mSource.At(LineAt(mText, result.offset)), "bad XML: {}", result.description());
    if (std::string_view(Root().name()) != "svg")
        throw SourceError(PlaceOf(Root()), "the root element must be <svg>");
}

Place SvgFile::PlaceOf(pugi::xml_node node, size_t offset) const {
    return mSource.At(LineAt(mText, node.offset_debug() + offset));
}

} // namespace Content
