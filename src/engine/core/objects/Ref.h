#pragma once

#include "engine/core/objects/Object.h"

#include <concepts>
#include <cstddef>

[[noreturn]] void FailOnEmptyRef(const char* where);

// A checked reference to an object that somebody else owns. It reads as empty once the object is gone, and using an
// empty one is a Failure. It is as cheap to copy as a pointer and may be declared for a class that is only named.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mObject(object), mId(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    // The object, or null. The pointer is good for the running call only.
    T* Get() const { return mId.IsAlive() ? mObject : nullptr; }
    ObjectId Id() const { return mId; }
    explicit operator bool() const { return mId.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!mId.IsAlive())
            FailOnEmptyRef(__PRETTY_FUNCTION__);
        return *mObject;
    }

    // Empty when the object is of another class.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* mObject = nullptr;
    ObjectId mId;
};
