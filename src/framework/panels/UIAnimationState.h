#pragma once

namespace GameFramework {

// The three states of a panel's animator.
enum class UIAnimationState { Init, Enter, Exit };

} // namespace GameFramework
