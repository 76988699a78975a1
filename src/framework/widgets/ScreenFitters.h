#pragma once

// Behaviours that fit their node to the screen when it is created.

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace GameFramework {

// Insets a stretched rectangle by the share of the screen that a typical notch takes.
class SafeAreaRefer : public Behaviour {
public:
    enum class UIOrientation { Portrait, Landscape };

    static Ref<SafeAreaRefer> Create(Ref<Node> parent, UIOrientation orientation);

    UIOrientation uIOrientation = UIOrientation::Portrait;

    void AdaptIphoneX();

    void Read(Attributes& in) override;
    void OnCreated() override { AdaptIphoneX(); }
};

// Insets a stretched rectangle to the device's safe area.
class ScreenAdapter : public Behaviour {
public:
    void OnCreated() override;
};

// Sizes a canvas and its camera so that the camera shows just the canvas, and that is at least so large. It follows the
// window when that is resized.
class CanvasScalerAdjust : public Behaviour {
public:
    float Scale = 1 / Screen::kUnitsPerWorldUnit;
    float MinWidth = Screen::kSmallestCanvas.x;
    float MinHeight = Screen::kSmallestCanvas.y;

    void ResetCamera();

    void Read(Attributes& in) override;
    void OnCreated() override;
};

} // namespace GameFramework
