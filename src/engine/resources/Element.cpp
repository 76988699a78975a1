/*
 * Parses XML text with pugixml into a tree of Element values that know their place in the source.
 * Parse loads the text, refuses errors and a second root, and lets Convert copy the nodes
 * recursively, while Lines turns offsets into line numbers. The result keeps nothing of the
 * parser's document.
 */
#include "engine/resources/Element.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/resources/Resources.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

// Turns the parser's offsets into lines.
class Lines {
public:
    Lines(std::string_view text, std::string fileName) : mFile(std::make_shared<std::string>(std::move(fileName))) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                mEnds.push_back(static_cast<std::ptrdiff_t>(i));
    }

    Origin At(std::ptrdiff_t offset) const {
        return {mFile, 1 + static_cast<int>(std::ranges::lower_bound(mEnds, offset) - mEnds.begin())};
    }

private:
    std::shared_ptr<const std::string> mFile;
    std::vector<std::ptrdiff_t> mEnds;
};

Element Convert(pugi::xml_node xml, const Lines& lines) {
    Element element{xml.name(), lines.At(xml.offset_debug())};
    for (const pugi::xml_attribute attribute : xml.attributes()) {
        // A repeated name would otherwise hide behind the first, which is the one FindAttribute
        // returns.
        if (element.FindAttribute(attribute.name()))
            throw Failure("{}", element.origin.Describe(fmt::format("\"{}\" is given twice", attribute.name())));
        // An attribute takes its element's line, even when it is written on a later one.
        element.attributes.push_back({attribute.name(), attribute.value(), element.origin});
    }
    // Text before and after a child element is joined into one string. Comments do not get here,
    // as parse_default drops them.
    for (const pugi::xml_node child : xml.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, lines));
        else
            element.text += child.value();
    }
    return element;
}

} // namespace

std::string Origin::Describe(std::string_view problem) const {
    return fmt::format("{}:{}: {}", file ? *file : "", line, problem);
}

void Origin::Report(std::string_view problem) const {
    Log::Write(LogLevel::Error, Describe(problem));
}

Element Element::Parse(std::string_view xml, std::string fileName) {
    const Lines lines(xml, std::move(fileName));
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw Failure("{}", lines.At(result.offset).Describe(result.description()));
    if (const pugi::xml_node second = document.document_element().next_sibling())
        throw Failure("{}", lines.At(second.offset_debug()).Describe("a file has one root element"));
    return Convert(document.document_element(), lines);
}

Element Element::Parse(const ResourceFile& file) {
    return Parse(file.ReadAll(), file.source);
}

const Element::Attribute* Element::FindAttribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// An absent attribute and an empty one look the same here. The view points into this element and
// must not outlive it.
std::string_view Element::ValueOf(std::string_view attributeName) const {
    const Attribute* attribute = FindAttribute(attributeName);
    return attribute ? std::string_view(attribute->value) : std::string_view();
}
