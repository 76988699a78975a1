#pragma once

#include <compare>
#include <cstdint>

// Names one object for good. Slots are reused, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    bool IsAlive() const { return generation != 0 && sGenerations[slot] == generation; }
    auto operator<=>(const ObjectId&) const = default;

private:
    friend class Object;
    static const std::uint32_t* sGenerations;
};

// The base of everything that a Ref can point at and that can own a handler, a tween or a timer. Objects belong to
// the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return mId; }
    bool IsAlive() const { return mId.IsAlive(); }

protected:
    // From now on every reference reads as empty, although the memory may stay until the end of the frame.
    void Expire();

private:
    ObjectId mId;
};
