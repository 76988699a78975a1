/*
 * Gives short names to Delegate signatures, so that code passing callbacks around can agree on one
 * spelling. The aliases add no behaviour, and two that spell the same signature, such as ED_Void_I
 * and ED_1Param<int>, are the same type.
 */
#pragma once

// The callback types that the framework's widgets share. Where there is a result, its type comes first.

#include "engine/core/objects/Delegate.h"

#include <string>

// Declared out here because the same line inside the namespace would introduce a separate
// GameFramework::Node.
class Node;

namespace GameFramework {

using ED_Void = Delegate<void()>;
using ED_Void_I = Delegate<void(int)>;
using ED_Void_B = Delegate<void(bool)>;
using ED_Void_F = Delegate<void(float)>;
using ED_Void_S = Delegate<void(const std::string&)>;
using ED_Bool_I = Delegate<bool(int)>;
using ED_Void_Go = Delegate<void(Ref<Node>)>;
using ED_Void_Go_I = Delegate<void(Ref<Node>, int)>;

// clang-format off
template <class A> using ED_1Param = Delegate<void(A)>;
template <class A, class B> using ED_2Param = Delegate<void(A, B)>;
template <class A, class B, class C> using ED_3Param = Delegate<void(A, B, C)>;
template <class A, class B, class C, class D> using ED_4Param = Delegate<void(A, B, C, D)>;

// The result has to be named even when it is void: ED_2Param_Return<bool, int, float> is
// Delegate<bool(int, float)>.
template <class R> using ED_0Param_Return = Delegate<R()>;
template <class R, class A> using ED_1Param_Return = Delegate<R(A)>;
template <class R, class A, class B> using ED_2Param_Return = Delegate<R(A, B)>;
template <class R, class A, class B, class C> using ED_3Param_Return = Delegate<R(A, B, C)>;
template <class R, class A, class B, class C, class D> using ED_4Param_Return = Delegate<R(A, B, C, D)>;
// clang-format on

} // namespace GameFramework
