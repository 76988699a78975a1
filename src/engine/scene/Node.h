#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layer.h"

#include <memory>

// What stays as it is when a node gets another parent.
enum class Keep { Local, World };
// Which nodes a search looks at.
enum class Among { Active, All };

// A named rectangle in the tree of everything that is on screen. It owns its children and its behaviours.
//
// The rectangle hangs between two anchors, which are fractions of the parent's rectangle. Its size is the distance
// between them plus the size delta; its pivot, a fraction of its own rectangle, is the origin of its local space and
// lies at the anchored position.
class Node final : public Object {
public:
    // Without a parent the node is a root of the current scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // The names from the root down to here, for messages.
    std::string Path() const;
    int GetLayer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    // -- Life

    bool IsActive() const { return mIsActive; }
    bool IsActiveInTree() const { return mIsActiveInTree; }
    void SetActive(bool isActive);

    // At the end of the frame, after a delay of game time, or at once.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();

    // Makes the node a root that outlives every scene.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return mIsKept; }

    // -- Tree

    Ref<Node> Parent() const { return mParent && !mParent->mIsTop ? mParent : nullptr; }
    // The node becomes the last child, or a root.
    void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
    // True for the node itself, too.
    bool IsWithin(const Node& ancestor) const;

    // The list itself: a loop that may change the tree goes over ChildRefs instead.
    const std::vector<std::unique_ptr<Node>>& Children() const { return mChildren; }
    std::vector<Ref<Node>> ChildRefs() const;
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    // Empty outside the range.
    Ref<Node> Child(int index) const;

    // Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    // Both find inactive nodes, too. Find tests all direct children before it searches each one's subtree in turn.
    Ref<Node> FindChild(std::string_view name) const;
    Ref<Node> Find(std::string_view name) const;

    // -- Behaviours

    // On a node that is active in the tree the behaviour is created before this returns.
    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) {
        auto behaviour = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        const Ref<T> ref = behaviour.get();
        Attach(std::move(behaviour), PhasesOf<T>());
        return ref;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& behaviour : mBehaviours)
            if (T* wanted = dynamic_cast<T*>(behaviour.get()))
                return wanted;
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    // On this node or the nearest one above it.
    template <class T>
    Ref<T> GetAbove() const {
        const Ref<T> found = Get<T>();
        return found || !mParent ? found : mParent->GetAbove<T>();
    }

    // On this node and below it, in drawing order. Among::Active leaves out children that are switched off.
    template <class T>
    std::vector<Ref<T>> GetAllBelow(Among among = Among::Active) const {
        std::vector<Ref<T>> found;
        for (const Ref<Behaviour>& behaviour : BehavioursBelow(among))
            if (const Ref<T> wanted = behaviour.As<T>())
                found.push_back(wanted);
        return found;
    }

    template <class T>
    Ref<T> GetBelow(Among among = Among::Active) const {
        const std::vector<Ref<T>> found = GetAllBelow<T>(among);
        return found.empty() ? nullptr : found.front();
    }

    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return mBehaviours; }

    // Calls the behaviours that answer the message, on this node or also on the active ones below it. Both tell whether
    // any did.
    bool Send(std::string_view message, std::string_view argument = {});
    bool Broadcast(std::string_view message, std::string_view argument = {});

    // -- Rectangle

    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return mAnchoredPosition; }
    void SetAnchoredPosition(Vec2 position) {
        mAnchoredPosition = position;
        Invalidate();
    }
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size);
    // From the lower left and the upper right anchor to the rectangle's corners.
    Rect Offsets() const;
    void SetOffsets(const Rect& offsets);
    // Covers the parent's rectangle.
    void Stretch();
    Rect LocalRect() const { return Rect::At(-mPivot * mSize, mSize); }

    // -- Placement

    // From the parent's pivot to this node's.
    Vec2 LocalPosition() const { return AnchorPoint() + mAnchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 Scale() const { return mScale; }
    void SetScale(Vec2 scale) {
        mScale = scale;
        Invalidate();
    }
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    float Rotation() const { return mRotation; }
    // The sine and cosine are worked out here, once, and not each time the node or one above it moves.
    void SetRotation(float degrees) {
        if (degrees == mRotation)
            return;
        mRotation = degrees;
        mTurn = Affine::TurnOf(degrees);
        Invalidate();
    }
    // Degrees about the x and the y axis, seen without perspective: a tilt of 180 about y is a mirror image.
    Vec2 Tilt() const { return mTilt; }
    void SetTilt(Vec2 degrees);

    const Affine& LocalToWorld() const {
        if (mIsStale)
            Place();
        return mLocalToWorld;
    }
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    // The origin when the node is scaled to nothing.
    Vec2 ToLocal(Vec2 worldPoint) const;
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vec2 WorldScale() const;

private:
    friend class Behaviour;
    friend class Blueprint;
    friend class World;

    explicit Node(std::string name) : mName(std::move(name)) {}

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> LeaveParent();
    void Attach(std::unique_ptr<Behaviour> behaviour, std::uint8_t phases);
    void Release(Behaviour& behaviour);
    std::vector<Ref<Behaviour>> BehavioursBelow(Among among) const;
    void CollectBehaviours(Among among, std::vector<Ref<Behaviour>>& into) const;

    void FollowActivity();
    void SpreadActivity(std::vector<Ref<Behaviour>>& affected);
    void ExpireAll();
    void TellChildrenChanged();

    // Every node that moves is placed anew, and this with it.
    Vec2 AnchorPoint() const {
        return mParent ? (mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot - mParent->mPivot) * mParent->mSize : Vec2(0);
    }
    Vec2 AnchorSpan() const;
    void FollowSize();
    void Place() const;
    // A stale node's descendants are all stale, so a second change in the same frame stops here.
    void Invalidate() {
        if (std::exchange(mIsStale, true))
            return;
        for (const auto& child : mChildren)
            child->Invalidate();
    }

    // What every frame reads comes first.
    bool mIsActive = true;
    bool mIsActiveInTree = false;
    mutable bool mIsStale = true;
    bool mIsKept = false;
    bool mIsEnding = false;
    bool mIsTop = false;
    int mLayer = Layer::kDefault;
    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Behaviour>> mBehaviours;

    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mPivot{0.5f};
    Vec2 mAnchoredPosition{0};
    Vec2 mSize{0};
    Vec2 mScale{1};
    Vec2 mTilt{0};
    float mRotation = 0;
    // Of the rotation, as Affine::TurnOf gives it.
    Vec2 mTurn{1, 0};
    mutable Affine mLocalToWorld;

    Vec2 mSizeDelta{0};
    std::string mName;
};
