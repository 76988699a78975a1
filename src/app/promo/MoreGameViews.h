#pragma once

// The two ways of showing a promoted app. The manager adds a view to a node that holds what the view binds.

#include "app/promo/MoreGameGroup.h"
#include "engine/core/objects/Delegate.h"
#include "engine/render/graphics/RawImage.h"
#include "engine/scene/Binding.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"

// What both views do: count the display, play the film, lead to the store, and free their group when they end.
class MoreGameView : public Behaviour {
public:
    static inline Delegate<void(MoreGameGroup&)> onDisplay, onClick;

    virtual void Display(MoreGameGroup& group);
    void PresentStore();
    // Destroys the view's node.
    void Close();

    void OnDestroyed() override;

protected:
    // Does nothing when there is no such text node.
    void SetText(std::string_view nodeName, const std::string& text);

    Binding<VideoPlayer> mVideoPlayer{this, "VideoPlayer"};

private:
    void PlayVideo(const std::string& url);

    Binding<RawImage> mVideoImage{this, "VideoPlayer"};
    Ref<MoreGameGroup> mMoreGameGroup;
    std::shared_ptr<RenderTexture> mVideoRT;
};

// Knows the one living view of a kind.
template <class T>
class MoreGameViewGenericity : public MoreGameView {
public:
    static inline Ref<T> active;

    void OnCreated() override { active = static_cast<T*>(this); }
    void OnDestroyed() override {
        MoreGameView::OnDestroyed();
        active = nullptr;
    }
};

// A card inside one of the game's panels. Its own node is the button.
class MoreGameViewNative : public MoreGameViewGenericity<MoreGameViewNative> {
public:
    void Display(MoreGameGroup& group) override;
};

// Fills the screen, whatever the scene, until the player closes it. She can once the ad set's delay is over and the
// film has shown its first frame, or has failed, or has kept her waiting too long.
class MoreGameViewSplash : public MoreGameViewGenericity<MoreGameViewSplash> {
public:
    static inline Callback onClosed;

    using MoreGameView::Display;
    void Display(MoreGameGroup& group, Callback closeCallback);

    void OnCreated() override;
    void Tick() override;

private:
    void OnClickClose();

    float mRemainingShowCloseTime = 0;
    Binding<Button> mVideoBtn{this, "VideoPlayer"};
    Binding<Button> mCloseBtn{this, "Close"};
};
