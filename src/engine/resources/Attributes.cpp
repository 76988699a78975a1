/*
 * Reads one element's attributes, children and text while keeping track of what has been taken.
 * Take, ReadChildren, ReadText and the Skip methods set flags, which for attributes and children
 * stand at the same index as in the element; the destructor reports what is still unset. The
 * element is held by reference and must outlive the reader.
 */
#include "engine/resources/Attributes.h"

#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

Attributes::Attributes(const Element& element, Ref<Node> node)
    : mElement(element), mNode(node), mIsAttributeRead(element.attributes.size()),
      mIsChildRead(element.children.size()) {}

Attributes::~Attributes() {
    // During unwinding the reading was cut short, so what is left over says nothing about the
    // content.
    if (std::uncaught_exceptions() != 0)
        return;
    for (std::size_t i = 0; i < mIsAttributeRead.size(); ++i)
        if (const Element::Attribute& attribute = mElement.attributes[i]; !mIsAttributeRead[i])
            attribute.origin.Report(fmt::format("<{}> has no attribute \"{}\"", mElement.name, attribute.name));
    for (std::size_t i = 0; i < mIsChildRead.size(); ++i)
        if (const Element& child = mElement.children[i]; !mIsChildRead[i])
            child.origin.Report(fmt::format("<{}> cannot stand in <{}>", child.name, mElement.name));
    if (!mIsTextRead && !Trim(mElement.text).empty())
        Report(fmt::format("<{}> takes no text", mElement.name));
}

void Attributes::ReadChildren(std::string_view name, const std::function<void(Attributes&)>& read) {
    for (std::size_t i = 0; i < mIsChildRead.size(); ++i) {
        if (!name.empty() && mElement.children[i].name != name)
            continue;
        mIsChildRead[i] = true;
        // Lives for one turn of the loop, so its leftovers are reported before the next child is
        // read.
        Attributes child(mElement.children[i], mNode);
        read(child);
    }
}

const std::string& Attributes::ReadText() {
    mIsTextRead = true;
    return mElement.text;
}

void Attributes::SkipAll() {
    mIsAttributeRead.assign(mIsAttributeRead.size(), true);
    mIsTextRead = true;
    SkipChildren();
}

void Attributes::SkipChildren() {
    mIsChildRead.assign(mIsChildRead.size(), true);
}

const Element::Attribute* Attributes::Take(std::string_view name) {
    const Element::Attribute* attribute = mElement.FindAttribute(name);
    // The attribute lies in the element's vector, so its distance from the start is its index. It
    // counts as read even if its value is refused later, which spares a second report.
    if (attribute)
        mIsAttributeRead[attribute - mElement.attributes.data()] = true;
    return attribute;
}

bool Attributes::Accept(const Element::Attribute& attribute, bool isUnderstood) const {
    if (!isUnderstood)
        attribute.origin.Report(fmt::format("{}=\"{}\" in <{}> is malformed or names something that is missing",
                                            attribute.name, attribute.value, mElement.name));
    return isUnderstood;
}

std::optional<int> Attributes::Choose(std::string_view name, std::initializer_list<std::string_view> choices) {
    const Element::Attribute* attribute = Take(name);
    if (!attribute)
        return std::nullopt;
    // With the choices free, elastic and clamped, "elastic" gives 1. The match is exact.
    if (const auto* found = std::ranges::find(choices, attribute->value); found != choices.end())
        return static_cast<int>(found - choices.begin());
    attribute->origin.Report(fmt::format("{}=\"{}\" is none of {}", name, attribute->value, fmt::join(choices, ", ")));
    return std::nullopt;
}

Object* Attributes::FindObject(std::string_view nodeName, bool (*isWanted)(Object*)) const {
    Ref<Node> node;
    // Each round tries the scope itself, then what is below it, before climbing to the parent.
    // With no node given, nothing is found.
    for (Ref<Node> scope = mNode; scope && !node; scope = scope->Parent())
        node = scope->Name() == nodeName ? scope : scope->Find(nodeName);
    // The nearest node of that name decides: if neither it nor a behaviour on it fits, the search
    // does not go on further out.
    if (!node || isWanted(node.Get()))
        return node.Get();
    for (const auto& behaviour : node->Behaviours())
        if (isWanted(behaviour.get()))
            return behaviour.get();
    return nullptr;
}

void Attributes::ReportMissing(std::string_view name) const {
    Report(fmt::format("<{}> needs the attribute \"{}\"", mElement.name, name));
}
