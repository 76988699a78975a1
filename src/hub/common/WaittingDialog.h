#pragma once

#include "engine/scene/Node.h"

class CanvasGroup;

// Covers the game while it waits for an answer from outside. It stays through changes of scene until it is hidden.
class WaittingDialog : public Behaviour {
public:
    static inline Ref<WaittingDialog> instance;

    static void Show();
    static void Hide();

private:
    void OnCreated() override;
    void FadeIn();
    void FadeOut();

    Ref<CanvasGroup> mCanvasGroup;
};
