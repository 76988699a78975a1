/*
 * Makes live nodes from a blueprint's resolved XML. Build first makes the whole tree, noting each
 * behaviour with its element in Parts, and then lets the behaviours read their settings.
 * Instantiate hangs that tree into the scene and wakes it with FollowActivity, while Check keeps
 * it apart and examines bindings and settings.
 */
#include "engine/scene/Blueprint.h"

#include "engine/core/errors/Failure.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/Binding.h"
#include "engine/scene/BlueprintNesting.h"
#include "engine/scene/World.h"

struct Blueprint::Parts {
    // The elements belong to the blueprint's mRoot, so these pointers hold no longer than the
    // blueprint does.
    std::vector<std::pair<Ref<Behaviour>, const Element*>> behaviours;
};

namespace {

void ReadRectangle(Node& node, Attributes& in) {
    enum class Stretch { None, X, Y, Both } stretch = Stretch::None;
    Spot anchor;
    Spot pivot;
    Vec2 position{0};
    Vec2 size{0};
    Vec4 margin{0};
    in.Read("stretch", stretch, {"none", "x", "y", "both"});
    in.Read("anchor", anchor);
    in.Read("pivot", pivot);
    in.Read("pos", position);
    in.Read("size", size);
    in.Read("margin", margin);

    Rect anchors{anchor.fraction, anchor.fraction};
    // The margin goes left, top, right, bottom, and y points up, so the bottom belongs to the
    // minimum and the right and top are negative.
    const Rect inset{{margin.x, margin.w}, {-margin.z, -margin.y}};
    for (const int axis : {0, 1}) {
        if (stretch != Stretch::Both && stretch != (axis == 0 ? Stretch::X : Stretch::Y))
            continue;
        anchors.min[axis] = 0;
        anchors.max[axis] = 1;
        // On a stretched axis the margin replaces the size that was read, while the position is
        // added to. With stretch "x", margin "10,0,30,0" and a centred pivot, the width is -30 -
        // 10 = -40 against the parent, and the position moves by 10 - 20 = -10.
        size[axis] = inset.Size()[axis];
        position[axis] += inset.PointAt(pivot.fraction)[axis];
    }
    node.SetAnchors(anchors.min, anchors.max);
    node.SetPivot(pivot.fraction);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
}

void ReadNode(Node& node, const Element& element) {
    Attributes in(element);
    // The children are left to BuildInto.
    in.SkipChildren();
    ReadRectangle(node, in);
    if (std::string name; in.Require("name", name))
        node.SetName(std::move(name));
    if (Vec2 scale; in.Read("scale", scale))
        node.SetScale(scale);
    if (float rotation = 0; in.Read("rotation", rotation))
        node.SetRotation(rotation);
    if (bool isActive = true; in.Read("active", isActive))
        node.SetActive(isActive);
    if (std::string name; in.Read("layer", name)) {
        const std::optional<int> layer = Layer::Named(name);
        if (!layer)
            in.Report(fmt::format("there is no layer \"{}\"", name));
        // An unknown layer is reported, and the node goes to the default one.
        node.SetLayer(layer.value_or(Layer::kDefault));
    }
}

} // namespace

std::shared_ptr<Blueprint> Blueprint::Load(const ResourceFile& file) {
    return std::make_shared<Blueprint>(Element::Parse(file));
}

Blueprint::Blueprint(const Element& source) : mRoot(ResolveNesting(source)) {}

Ref<Node> Blueprint::Instantiate(Ref<Node> parent) const {
    Parts parts;
    // The tree is complete and in its place before FollowActivity, so OnCreated can already look
    // up parents and siblings.
    Node& node = (parent ? *parent : World::Top()).Adopt(Build(parts));
    const Ref<Node> root = node;
    node.FollowActivity();
    return root;
}

Ref<Node> Blueprint::Instantiate(std::string_view path, Ref<Node> parent) {
    const std::shared_ptr<Blueprint> blueprint = Resources::Load<Blueprint>(path);
    return blueprint ? blueprint->Instantiate(parent) : nullptr;
}

void Blueprint::Check() const {
    Parts parts;
    // The root owns the behaviours listed in parts and must live through the loop.
    const std::unique_ptr<Node> root = Build(parts);
    for (const auto& [behaviour, element] : parts.behaviours) {
        CheckBindings(*behaviour, *element);
        Attributes in(*element, behaviour->GetNode());
        in.SkipAll();
        behaviour->Check(in);
    }
}

// Settings may name other nodes and behaviours, so they are read only when all of those are there.
std::unique_ptr<Node> Blueprint::Build(Parts& parts) const {
    std::unique_ptr<Node> root(new Node(""));
    BuildInto(*root, mRoot, parts);
    for (const auto& [behaviour, element] : parts.behaviours) {
        Attributes in(*element, behaviour->GetNode());
        // The flag is set directly, because SetEnabled would call FollowActivity, and building
        // must not create anything.
        in.Read("enabled", behaviour->mIsEnabled);
        behaviour->Read(in);
    }
    return root;
}

// Goes depth first in the order of the file. An unknown behaviour is reported and left out, and
// the rest is still built.
void Blueprint::BuildInto(Node& node, const Element& element, Parts& parts) {
    ReadNode(node, element);
    for (const Element& child : element.children) {
        if (child.name == "node")
            BuildInto(node.Adopt(std::unique_ptr<Node>(new Node(""))), child, parts);
        else if (const Ref<Behaviour> behaviour = BehaviourTypes::AddTo(node, child.name))
            parts.behaviours.emplace_back(behaviour, &child);
        else
            child.origin.Report(fmt::format("there is no behaviour <{}>", child.name));
    }
}

void Blueprint::CheckBindings(const Behaviour& behaviour, const Element& element) {
    // Each binding points to the one constructed before it, so this walks from the last to the
    // first. IsFound makes the search that first use would make.
    for (const BindingBase* binding = behaviour.mLastBinding; binding; binding = binding->mPrevious)
        if (binding->mPresence == Presence::Required && !binding->IsFound())
            element.origin.Report(fmt::format("<{}> binds the node \"{}\", which is missing or of another kind",
                                              element.name, binding->mName));
}
