#pragma once

#include "engine/core/objects/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

// What makes two handlers the same: the object and the method. A lambda has no identity and equals nothing.
class HandlerIdentity {
public:
    HandlerIdentity() = default;
    template <class Function>
    HandlerIdentity(const void* object, Function function) : mObject(object), mIsKnown(true) {
        static_assert(sizeof function <= sizeof mFunction);
        std::memcpy(mFunction.data(), &function, sizeof function);
    }

    bool operator==(const HandlerIdentity& other) const {
        return mIsKnown && other.mIsKnown && mObject == other.mObject && mFunction == other.mFunction;
    }

private:
    const void* mObject = nullptr;
    std::array<void*, 2> mFunction{};
    bool mIsKnown = false;
};

template <class Signature>
class Handler;

// One thing to call back, together with the object that it belongs to.
//
//     {this, &Menu::OnClickBook}      a method; skipped once the object is gone, if that is an Object
//     {this, [this] { Show(3); }}     a lambda that belongs to an Object
//     &OnSceneLoaded, [] { ... }      a function, or a lambda that needs no object
template <class Result, class... Arguments>
class Handler<Result(Arguments...)> {
    template <class Function>
    static constexpr bool kFits = std::is_invocable_r_v<Result, Function&, Arguments...>;

public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Handler> && kFits<Function>) Handler(Function function) {
        if constexpr (std::is_pointer_v<Function>)
            mIdentity = {nullptr, function};
        mCall = std::move(function);
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(T* object, Method method)
        : mCall([object, method](Arguments... arguments) -> Result {
              return static_cast<Result>((object->*method)(std::forward<Arguments>(arguments)...));
          }),
          mIdentity(object, method) {
        if constexpr (std::derived_from<T, Object>)
            mOwner = object->Id();
    }

    template <class Function>
    requires kFits<Function> Handler(const Object* owner, Function function)
        : mCall(std::move(function)), mOwner(owner->Id()) {}

    // There is something to call, and its owner is still there.
    explicit operator bool() const { return mCall && (!mOwner || mOwner.IsAlive()); }

    // Does nothing, and answers the default value, when there is nothing to call.
    Result operator()(Arguments... arguments) const {
        return *this ? mCall(std::forward<Arguments>(arguments)...) : Result();
    }

    bool operator==(const Handler& other) const { return mOwner == other.mOwner && mIdentity == other.mIdentity; }

private:
    std::function<Result(Arguments...)> mCall;
    HandlerIdentity mIdentity;
    ObjectId mOwner;
};

using Callback = Handler<void()>;
