#pragma once

#include "engine/core/objects/Ref.h"
#include "engine/resources/Element.h"
#include "engine/resources/Values.h"

#include <functional>
#include <initializer_list>

class Node;

// Reads one element of a content file into variables. A variable keeps its value when its attribute is absent or
// wrong. What is wrong, and whatever has not been read by the end, is a logged error with file and line.
//
//     void ScrollRect::Read(Attributes& in) {
//         in.Read("content", mContent);
//         in.Read("movement", mMovement, {"free", "elastic", "clamped"});
//     }
class Attributes {
public:
    // Names of nodes are looked up from the given node.
    explicit Attributes(const Element& element, Ref<Node> node = nullptr);
    ~Attributes();
    Attributes(const Attributes&) = delete;

    const Element& Source() const { return mElement; }
    bool Has(std::string_view name) const { return mElement.FindAttribute(name) != nullptr; }

    // Each Read answers whether the variable was set.
    template <class T>
    bool Read(std::string_view name, T& variable) {
        const Element::Attribute* attribute = Take(name);
        T value{};
        if (!attribute || !Accept(*attribute, ParseValue(attribute->value, value)))
            return false;
        variable = std::move(value);
        return true;
    }

    // An enumeration whose values count up from zero, by the names of those values.
    template <class Enum>
    bool Read(std::string_view name, Enum& variable, std::initializer_list<std::string_view> choices) {
        const std::optional<int> index = Choose(name, choices);
        if (index)
            variable = static_cast<Enum>(*index);
        return index.has_value();
    }

    // A node of the same blueprint by its name, or a behaviour on that node. The nearest one counts: the node itself,
    // then those below it, then those below its parent, and so on. The behaviour may not have been read yet.
    template <class T>
    bool Read(std::string_view name, Ref<T>& variable) {
        const Element::Attribute* attribute = Take(name);
        if (!attribute)
            return false;
        variable = dynamic_cast<T*>(FindObject(attribute->value, [](Object* it) { return !!dynamic_cast<T*>(it); }));
        return Accept(*attribute, static_cast<bool>(variable));
    }

    template <class T>
    bool Require(std::string_view name, T& variable) {
        if (!Has(name))
            ReportMissing(name);
        return Read(name, variable);
    }

    // Reads the child elements of that name, or all of them, in their order.
    void ReadChildren(std::string_view name, const std::function<void(Attributes&)>& read);
    void ReadChildren(const std::function<void(Attributes&)>& read) { ReadChildren({}, read); }
    // The text between the element's tags.
    const std::string& ReadText();
    // For an element whose attributes, children and text are dealt with in some other way.
    void SkipAll();
    void SkipChildren();

    void Report(std::string_view problem) const { mElement.origin.Report(problem); }

private:
    const Element::Attribute* Take(std::string_view name);
    bool Accept(const Element::Attribute& attribute, bool isUnderstood) const;
    std::optional<int> Choose(std::string_view name, std::initializer_list<std::string_view> choices);
    Object* FindObject(std::string_view nodeName, bool (*isWanted)(Object*)) const;
    void ReportMissing(std::string_view name) const;

    const Element& mElement;
    Ref<Node> mNode;
    std::vector<bool> mIsAttributeRead;
    std::vector<bool> mIsChildRead;
    bool mIsTextRead = false;
};
