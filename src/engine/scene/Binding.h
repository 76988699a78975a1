#pragma once

#include "engine/scene/Node.h"

// Whether the content check insists on a bound node.
enum class Presence { Required, Optional };

class BindingBase {
public:
    BindingBase(const BindingBase&) = delete;

protected:
    BindingBase(Behaviour* owner, std::string_view name, Presence presence)
        : mOwner(owner), mName(name), mPresence(presence), mPrevious(std::exchange(owner->mLastBinding, this)) {}
    virtual ~BindingBase() = default;

    Ref<Node> FindNode() const { return mOwner->GetNode().Find(mName); }
    [[noreturn]] void FailAsMissing() const;

private:
    friend class Blueprint;

    virtual bool IsFound() const = 0;

    Behaviour* mOwner;
    std::string_view mName;
    Presence mPresence;
    BindingBase* mPrevious;
};

// A behaviour's way to a named node below its own, or to a behaviour on that node. It searches on first use, and again
// only while it has nothing. The content check makes sure that every blueprint holds what its behaviours bind.
//
//     Binding<Text> ccMuckNum_Text{this, "MuckNum"};
template <class T>
class Binding final : public BindingBase {
public:
    Binding(Behaviour* owner, const char* name, Presence presence = Presence::Required)
        : BindingBase(owner, name, presence) {}

    Ref<T> Get() const {
        if (!mFound) {
            if constexpr (std::same_as<T, Node>)
                mFound = FindNode();
            else if (const Ref<Node> node = FindNode())
                mFound = node->Get<T>();
        }
        return mFound;
    }

    operator Ref<T>() const { return Get(); }
    explicit operator bool() const { return IsFound(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get())
            FailAsMissing();
        return *mFound;
    }

private:
    bool IsFound() const override { return static_cast<bool>(Get()); }

    mutable Ref<T> mFound;
};
