/*
 * Turns a blueprint as written into one tree of nodes without param, use, edit or slot elements.
 * Resolve puts in the parameters' values and then replaces each use from the inside out.
 * ResolveUse loads the used blueprint, resolves it in the same way one level deeper, applies the
 * changes and fills its slot. Faults are thrown with the place in the file where they were
 * written.
 */
#include "engine/scene/BlueprintNesting.h"

#include "engine/core/errors/Failure.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"

#include <algorithm>

namespace {

using AttributeList = std::vector<Element::Attribute>;

constexpr int kDeepestNesting = 16;

// A blueprint as it was written, before its parameters have values.
struct BlueprintSource {
    static constexpr std::string_view kExtension = Blueprint::kExtension;
    // Parsed but not resolved, because the parameters' values differ from one use to the next.
    static std::shared_ptr<BlueprintSource> Load(const ResourceFile& file) {
        return std::make_shared<BlueprintSource>(BlueprintSource{Element::Parse(file)});
    }

    Element root;
};

[[noreturn]] void Fail(const Origin& origin, std::string_view problem) {
    throw Failure("{}", origin.Describe(problem));
}

std::optional<Element::Attribute> Take(AttributeList& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Element::Attribute::name);
    if (found == attributes.end())
        return std::nullopt;
    // The attribute is moved out before the erase, which shifts the later ones and makes found
    // invalid.
    Element::Attribute attribute = std::move(*found);
    attributes.erase(found);
    return attribute;
}

// An attribute whose parameter has no value is left out.
void Substitute(Element& element, const AttributeList& values) {
    // With "label" given as "Hi", the value "$label" becomes "Hi". The origin comes along, so
    // later messages point to where the value was written.
    std::erase_if(element.attributes, [&](Element::Attribute& attribute) {
        if (!attribute.value.starts_with('$'))
            return false;
        const auto value = std::ranges::find(values, attribute.value.substr(1), &Element::Attribute::name);
        if (value == values.end())
            Fail(attribute.origin, fmt::format("there is no parameter \"{}\"", attribute.value));
        attribute.value = value->value;
        attribute.origin = value->origin;
        return attribute.value.empty();
    });
    for (Element& child : element.children)
        Substitute(child, values);
}

// Takes the values of the blueprint's parameters out of the given attributes.
void ApplyParameters(Element& root, AttributeList& given) {
    AttributeList values;
    for (const Element& child : root.children) {
        if (child.name != "param")
            continue;
        const std::string name(child.ValueOf("name"));
        // Exactly one attribute is allowed, or two with a default, so a misspelt "defualt" is
        // caught here.
        if (name.empty() || child.attributes.size() != (child.FindAttribute("default") ? 2 : 1))
            Fail(child.origin, "a <param> has a name and perhaps a default");
        // A given value is taken out of the list, because whatever stays there is later put on the
        // node as an attribute of its own.
        values.push_back(
            Take(given, name).value_or(Element::Attribute{name, std::string(child.ValueOf("default")), child.origin}));
    }
    std::erase_if(root.children, [](const Element& child) { return child.name == "param"; });
    Substitute(root, values);
}

Element* FindNode(Element& parent, std::string_view name) {
    // Direct children are tried before any deeper node, so a near one wins over a namesake nested
    // in an earlier sibling. The pointer holds until the list of children around it changes.
    for (Element& child : parent.children)
        if (child.name == "node" && child.ValueOf("name") == name)
            return &child;
    for (Element& child : parent.children)
        if (Element* found = child.name == "node" ? FindNode(child, name) : nullptr)
            return found;
    return nullptr;
}

// Puts the content in place of the first <slot> below the node.
bool FillSlot(Element& node, const std::vector<Element>& content) {
    for (auto child = node.children.begin(); child != node.children.end(); ++child) {
        if (child->name == "slot") {
            // The erase answers the place after the slot, so the content lands just where the slot
            // was. The iterators are invalid afterwards, hence the return. Empty content simply
            // removes the slot.
            node.children.insert(node.children.erase(child), content.begin(), content.end());
            return true;
        }
        if (child->name == "node" && FillSlot(*child, content))
            return true;
    }
    return false;
}

void Override(Element& target, AttributeList attributes) {
    for (Element::Attribute& attribute : attributes) {
        // The old attribute goes first, so that no name stands there twice.
        Take(target.attributes, attribute.name);
        target.attributes.push_back(std::move(attribute));
    }
}

void AddOrOverrideBehaviour(Element& node, Element behaviour) {
    // The first behaviour of that name is changed. Attributes that are not named stay:
    // color="rose" over color="ink" size="2" leaves size at 2. Children are added after the
    // existing ones.
    const auto same = std::ranges::find(node.children, behaviour.name, &Element::name);
    if (same == node.children.end()) {
        node.children.push_back(std::move(behaviour));
        return;
    }
    Override(*same, std::move(behaviour.attributes));
    same->children.insert(same->children.end(), behaviour.children.begin(), behaviour.children.end());
    if (!behaviour.text.empty())
        same->text = std::move(behaviour.text);
}

// Applies a <use> or an <edit> to its node, and answers the new child nodes, which are the caller's to place.
std::vector<Element> Apply(Element changes, Element& node) {
    Override(node, std::move(changes.attributes));
    std::vector<Element> content;
    for (Element& change : changes.children) {
        // A slot may be content too: put into the used blueprint's slot, it stays open for the
        // next blueprint outwards.
        if (change.name == "node" || change.name == "slot") {
            content.push_back(std::move(change));
        } else if (change.name == "edit") {
            // The name is taken out, or Override would set it on the edited node as an attribute.
            // The search does not see this element's own new nodes, which are still waiting in
            // content.
            const std::optional<Element::Attribute> name = Take(change.attributes, "node");
            Element* edited = name ? FindNode(node, name->value) : nullptr;
            if (!edited)
                Fail(change.origin, "<edit> names no node of the blueprint that is used");
            for (Element& added : Apply(std::move(change), *edited))
                edited->children.push_back(std::move(added));
        } else {
            AddOrOverrideBehaviour(node, std::move(change));
        }
    }
    return content;
}

// Declared early because Resolve and ResolveUse call each other through ResolveUses.
Element Resolve(Element root, AttributeList& parameters, int depth);

Element ResolveUse(Element use, int depth) {
    const std::optional<Element::Attribute> path = Take(use.attributes, "blueprint");
    const auto source = path ? Resources::Find<BlueprintSource>(path->value) : nullptr;
    if (!source)
        Fail(use.origin, fmt::format("the blueprint \"{}\" is missing", path ? path->value : ""));
    // A blueprint that uses itself would never end, and the depth is what gives it away. Uses at
    // depths 0 to 16 pass, and one at 17 fails.
    if (depth > kDeepestNesting)
        Fail(use.origin, fmt::format("the blueprint \"{}\" uses itself", path->value));

    // The root is copied, so the shared source stays as written. Resolve takes the parameters out
    // of use.attributes, and Apply then puts the rest on the node.
    Element node = Resolve(source->root, use.attributes, depth + 1);
    const std::vector<Element> content = Apply(std::move(use), node);
    // Without a slot the content follows the node's own children.
    if (!FillSlot(node, content))
        node.children.insert(node.children.end(), content.begin(), content.end());
    return node;
}

void ResolveUses(Element& element, int depth) {
    // The children of a behaviour are its own settings and are left alone.
    if (element.name != "node" && element.name != "use" && element.name != "edit")
        return;
    // Children come first, so that a use inside a use or an edit is a node by the time Apply sees
    // it. Apply would take an unresolved one for a behaviour.
    for (Element& child : element.children)
        ResolveUses(child, depth);
    if (element.name == "use")
        element = ResolveUse(std::move(element), depth);
}

Element Resolve(Element root, AttributeList& parameters, int depth) {
    if (root.name != "node" && root.name != "use")
        Fail(root.origin, "a blueprint starts with <node> or <use>");
    // Parameters get their values before the uses are resolved, so a use can hand its own
    // blueprint's parameters on. If the root is itself a use, the attributes left over move to it,
    // and none remain for the caller to put on the node.
    ApplyParameters(root, parameters);
    // What is left may be a parameter of the blueprint that this one is a variant of.
    if (root.name == "use")
        Override(root, std::exchange(parameters, {}));
    ResolveUses(root, depth);
    return root;
}

} // namespace

Element ResolveNesting(const Element& source) {
    AttributeList noParameters;
    // Nobody gives values to the outermost blueprint, so its parameters take their defaults.
    Element root = Resolve(source, noParameters, 0);
    // Slots that no use has filled are removed one at a time until none is found. This waits until
    // the end, because an outer use may still fill them.
    while (FillSlot(root, {})) {
    }
    return root;
}
