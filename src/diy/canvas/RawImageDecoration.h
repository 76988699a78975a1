#pragma once

#include "engine/render/graphics/RawImage.h"
#include "framework/input/UIDragObject.h"

// A jewel or sticker that lies loose on the dress. It follows the finger, and tells the scene what the finger does.
class RawImageDecoration : public Behaviour {
public:
    static Ref<RawImageDecoration> Create(Ref<Node> parent);

    // A tap raises the end of the touch first, and then the click.
    Delegate<void(PointerEvent&, RawImageDecoration&)> onDecorationTouchBegin, onDecorationClick, onDecorationTouchEnd;

    Ref<RawImage> rawImage;
    Ref<GameFramework::UIDragObject> uiDrag;
    // Its centre on the picture.
    Vec2 canvasUvPos{0.5f};

    void Init(std::string_view texturePath, Vec2 uv);
    void SetTexture(std::string_view texturePath);
    // It hops aside, falls off the screen and is gone. Asking again changes nothing.
    void DeleteDecoration();

private:
    void OnDecorationTouchBegin(PointerEvent* event, GameFramework::UIDragObject&);
    void OnDecorationClick(PointerEvent* event, GameFramework::UIDragObject&);
    bool OnDecorationTouchEnd(PointerEvent* event, GameFramework::UIDragObject&);

    bool mIsFlyingOff = false;
};
