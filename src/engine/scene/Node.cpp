// A node's life, its place in the tree and its behaviours.

#include "engine/scene/Node.h"

#include "engine/core/errors/Failure.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <deque>

namespace {

// Finds the owner by the address it holds, so the item has to be in the list.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owner = std::move(*place);
    // The slot has been moved from by now, so erasing it closes the gap without destroying the
    // item, and the others keep their order.
    owners.erase(place);
    return owner;
}

// The behaviours that a switch reaches. A behaviour that hears of it may switch other nodes, so each switch under way
// has a list of its own, and the lists keep their room: a hint that blinks costs no memory. Nodes are switched on the
// main thread alone.
struct AffectedBehaviours {
    // A deque, because a nested switch may add a list while outer ones hold references to theirs;
    // growing at the end leaves those valid.
    static inline std::deque<std::vector<Ref<Behaviour>>> sLists;
    static inline std::size_t sDepth = 0;

    // The depth is the index of the first free list. The first switch takes list 0, one started
    // within it list 1, and later switches reuse both. The member is bound before the body raises
    // the depth.
    AffectedBehaviours() : list(sDepth == sLists.size() ? sLists.emplace_back() : sLists[sDepth]) { ++sDepth; }
    ~AffectedBehaviours() {
        list.clear();
        --sDepth;
    }
    AffectedBehaviours(const AffectedBehaviours&) = delete;
    AffectedBehaviours& operator=(const AffectedBehaviours&) = delete;

    std::vector<Ref<Behaviour>>& list;
};

} // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& node = (parent ? *parent : World::Top()).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    node.FollowActivity();
    return node;
}

std::string Node::Path() const {
    return Parent() ? mParent->Path() + "/" + mName : mName;
}

// The flag is stored even when there is no parent, but then nobody is told. Below an inactive
// parent the activity in the tree stays false, so FollowActivity reaches no behaviour.
void Node::SetActive(bool isActive) {
    if (std::exchange(mIsActive, isActive) == isActive || !mParent)
        return;
    mParent->TellChildrenChanged();
    FollowActivity();
}

void Node::Destroy() {
    World::AtEndOfFrame({this, &Node::DestroyNow});
}

void Node::DestroyAfter(float seconds) {
    Scheduler::Call(*this, seconds, 0, {this, &Node::Destroy});
}

// Ends the behaviours while the node still hangs in the tree, then expires the subtree, takes it
// out and hands it to World. The flag turns away a second call that comes from a behaviour's own
// end.
void Node::DestroyNow() {
    if (std::exchange(mIsEnding, true))
        return;
    // A destruction call may add behaviours or children, and those must end as well.
    const auto isEnding = [](const Ref<Behaviour>& behaviour) { return behaviour->mIsEnding; };
    // Each round collects the living behaviours anew, inactive ones included, until all of them
    // are ending; with none at all the loop is skipped. The check with IsWithin spares behaviours
    // whose node an earlier call has moved out of this subtree.
    for (auto all = BehavioursBelow(Among::All); !std::ranges::all_of(all, isEnding); all = BehavioursBelow(Among::All))
        for (const Ref<Behaviour>& behaviour : all)
            if (behaviour && behaviour->GetNode().IsWithin(*this))
                behaviour->End();
    // It may also have destroyed an ancestor, and this node with it.
    if (!IsAlive())
        return;
    // Comes before LeaveParent, which tells the parent's behaviours: by then the subtree is
    // already marked as ending and inactive.
    ExpireAll();
    World::Bury(LeaveParent());
}

// Sets the flags directly and not through FollowActivity, so no behaviour hears of a switch. With
// mIsEnding set on the descendants too, a later DestroyNow on one of them returns at once.
void Node::ExpireAll() {
    mIsEnding = true;
    mIsActiveInTree = false;
    Expire();
    for (const auto& behaviour : mBehaviours)
        behaviour->Expire();
    for (const auto& child : mChildren)
        child->ExpireAll();
}

void Node::KeepAcrossScenes() {
    // A root has the top node as mParent but no Parent(), so it is not moved and keeps its place
    // among the roots.
    if (Parent())
        SetParent(nullptr, Keep::World);
    mIsKept = true;
}

// Both refusals come before the first change, so a failed call leaves the tree as it was. IsWithin
// is true for the node itself, which therefore cannot become its own parent either.
void Node::SetParent(Ref<Node> parent, Keep keep) {
    if (!IsAlive())
        throw Failure("\"{}\" has been destroyed and cannot be moved", mName);
    if (parent && parent->IsWithin(*this))
        throw Failure("\"{}\" cannot become a child of \"{}\", which lies within it", mName, parent->Name());
    // Read before the move, since all of these depend on the old parent; the size does so through
    // the anchors.
    const Vec2 position = WorldPosition();
    const float rotation = WorldRotation();
    const Vec2 scale = WorldScale();
    const Vec2 size = mSize;

    (parent ? *parent : World::Top()).Adopt(LeaveParent());
    // Only a root can be kept. Under a parent the mark is lost, and it does not return when the
    // node becomes a root again.
    mIsKept = mIsKept && !parent;
    if (keep == Keep::World) {
        SetSize(size);
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        // A new parent with a zero scale on either axis cannot be divided by, so the local scale
        // then stays. Otherwise a world scale of 2 under a parent of 4 becomes 0.5.
        if (const Vec2 outer = mParent->WorldScale(); outer.x != 0 && outer.y != 0)
            SetScale(scale / outer);
    }
    FollowActivity();
}

// Links the child in as the last one and measures its anchors against this rectangle. It leaves
// mIsActiveInTree alone, so Create and SetParent call FollowActivity afterwards.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& node = *mChildren.emplace_back(std::move(child));
    node.mParent = this;
    node.Invalidate();
    node.FollowSize();
    TellChildrenChanged();
    return node;
}

// The caller must hold on to the result, which now owns the node and its whole subtree. The parent
// pointer is cleared before the old parent's behaviours hear of the change.
std::unique_ptr<Node> Node::LeaveParent() {
    std::unique_ptr<Node> self = TakeOut(mParent->mChildren, *this);
    std::exchange(mParent, nullptr)->TellChildrenChanged();
    return self;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::ChildRefs() const {
    std::vector<Ref<Node>> refs;
    for (const auto& child : mChildren)
        refs.emplace_back(child.get());
    return refs;
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? mChildren[index].get() : nullptr;
}

int Node::SiblingIndex() const {
    if (!mParent)
        return 0;
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!mParent)
        return;
    auto& siblings = mParent->mChildren;
    std::unique_ptr<Node> self = TakeOut(siblings, *this);
    // The node is already out, so the count is the position after the last sibling. With four
    // siblings and index 9, three remain and the node goes in at 3.
    siblings.insert(siblings.begin() + std::clamp(index, 0, mParent->ChildCount()), std::move(self));
    mParent->TellChildrenChanged();
}

void Node::BringToFront() {
    if (mParent)
        SetSiblingIndex(mParent->ChildCount());
}

Ref<Node> Node::FindChild(std::string_view name) const {
    // The projection reaches mName through the unique_ptr. Among children of the same name the
    // first one wins.
    const auto found = std::ranges::find(mChildren, name, &Node::mName);
    return found == mChildren.end() ? nullptr : found->get();
}

// Depth counts only for direct children: with children A and B, a match deep below A is found
// before a direct child of B.
Ref<Node> Node::Find(std::string_view name) const {
    Ref<Node> found = FindChild(name);
    for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child)
        found = (*child)->Find(name);
    return found;
}

// The node and the phases are set before FollowActivity, which may already create the behaviour;
// World::Enlist reads the wanted phases. The reference survives growth of the list, because the
// list holds pointers.
void Node::Attach(std::unique_ptr<Behaviour> behaviour, std::uint8_t phases) {
    if (!IsAlive())
        throw Failure("\"{}\" has been destroyed and takes no more behaviours", mName);
    Behaviour& attached = *mBehaviours.emplace_back(std::move(behaviour));
    attached.mNode = this;
    attached.mWantedPhases = phases;
    attached.mRole = attached.Role();
    attached.FollowActivity();
}

void Node::Release(Behaviour& behaviour) {
    World::Bury(TakeOut(mBehaviours, behaviour));
}

std::vector<Ref<Behaviour>> Node::BehavioursBelow(Among among) const {
    std::vector<Ref<Behaviour>> behaviours;
    CollectBehaviours(among, behaviours);
    return behaviours;
}

// A node's own behaviours come before those of its children. Only the children's switches are
// tested, not that of the node where the search starts, so Send on a node that is switched off
// still reaches its own behaviours.
void Node::CollectBehaviours(Among among, std::vector<Ref<Behaviour>>& into) const {
    for (const auto& behaviour : mBehaviours)
        if (behaviour->IsAlive())
            into.emplace_back(behaviour.get());
    for (const auto& child : mChildren)
        if (child->mIsActive || among == Among::All)
            child->CollectBehaviours(among, into);
}

// Works on collected Refs, so a behaviour destroyed by an earlier receiver is skipped. The |= does
// not stop at the first answer: every remaining receiver gets the message.
bool Node::Send(std::string_view message, std::string_view argument) {
    bool isAnswered = false;
    for (const Ref<Behaviour>& behaviour : BehavioursBelow(Among::Active))
        if (behaviour && behaviour->mNode == this)
            isAnswered |= behaviour->Receive(message, argument);
    return isAnswered;
}

bool Node::Broadcast(std::string_view message, std::string_view argument) {
    bool isAnswered = false;
    for (const Ref<Behaviour>& behaviour : BehavioursBelow(Among::Active))
        if (behaviour)
            isAnswered |= behaviour->Receive(message, argument);
    return isAnswered;
}

// The whole subtree is switched before any behaviour hears of it, so that none sees it half way.
void Node::FollowActivity() {
    const AffectedBehaviours affected;
    SpreadActivity(affected.list);
    for (const Ref<Behaviour>& behaviour : affected.list)
        if (behaviour)
            behaviour->FollowActivity();
}

// Needs the parent's state to be up to date, which is why the recursion comes after the exchange.
// Where a node's state does not change, nothing below it can change either, and the subtree is
// skipped; a child that is switched off itself is such a case.
void Node::SpreadActivity(std::vector<Ref<Behaviour>>& affected) {
    const bool isActiveInTree = mIsActive && mParent->mIsActiveInTree;
    if (std::exchange(mIsActiveInTree, isActiveInTree) == isActiveInTree)
        return;
    // Children go first, so the behaviours further down hear of the switch before those above
    // them.
    for (const auto& child : mChildren)
        child->SpreadActivity(affected);
    for (const auto& behaviour : mBehaviours)
        affected.emplace_back(behaviour.get());
}

// Goes over the list itself, so OnChildrenChanged must not add or remove behaviours on this node.
void Node::TellChildrenChanged() {
    for (const auto& behaviour : mBehaviours)
        behaviour->OnChildrenChanged();
}
