#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ResourceFile;

// The place in the content's sources that something was written at.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;

    // "file:line: problem"
    std::string Describe(std::string_view problem) const;
    // Logs that as an error.
    void Report(std::string_view problem) const;
};

// One element of an XML file, with everything below it. Attributes reads it.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
        Origin origin;
    };

    std::string name;
    Origin origin;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;

    // Both answer the root element, and throw a Failure with file and line when the text is not XML.
    static Element Parse(std::string_view xml, std::string fileName = "text");
    static Element Parse(const ResourceFile& file);

    const Attribute* FindAttribute(std::string_view attributeName) const;
    // The attribute's value, or the empty text.
    std::string_view ValueOf(std::string_view attributeName) const;
};
