#pragma once

#include "engine/resources/Element.h"
#include "engine/scene/Node.h"

// A tree of nodes with their behaviours, written in XML (docs/blueprints.md), from which any number can be made.
class Blueprint {
public:
    static constexpr std::string_view kExtension = ".xml";
    static std::shared_ptr<Blueprint> Load(const ResourceFile& file);

    explicit Blueprint(const Element& source);

    // The nodes hang under the parent, or are a root of the scene, before the first of them is created.
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;
    // The same by resource path. A missing blueprint is a logged error, and the answer is empty.
    static Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr);

    // Builds the nodes without creating them, and logs an error with file and line for each fault.
    void Check() const;

    // The root <node>, with every <use> replaced by what it stands for.
    const Element& Root() const { return mRoot; }

private:
    struct Parts;

    std::unique_ptr<Node> Build(Parts& parts) const;
    static void BuildInto(Node& node, const Element& element, Parts& parts);
    static void CheckBindings(const Behaviour& behaviour, const Element& element);

    Element mRoot;
};
