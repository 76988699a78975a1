#pragma once

#include "data/guide/GuideElement.h"
#include "framework/input/UiPassEvent.h"

// The tutorial mask's relay: of all that lies behind the mask, only the step's targets are passed the finger.
class GuidePostEvent : public GameFramework::UiPassEvent {
private:
    bool MayPassTo(const Node& node) const override { return static_cast<bool>(node.Get<GuideElement>()); }
};
