#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/ui/Pressable.h"

// A plain button, which may stand inside a scrolling list.
class Button : public Pressable {
public:
    Delegate<void()> onClick;

    void OnPointerClick(PointerEvent& event) override {
        if (Accepts(event))
            onClick();
    }
};
