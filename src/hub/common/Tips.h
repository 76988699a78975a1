#pragma once

#include "engine/scene/Binding.h"
#include "engine/text/Text.h"

// A toast: a short notice that slides in, stays a while and fades. A newer one takes over the one that is showing.
class Tips : public Behaviour {
public:
    // How high above the bottom of the screen the toast stands: dialogs keep their titles and close buttons at the top,
    // and a toast there would hide them just when a child looks for the way out.
    static constexpr float kAboveBottom = 12;

    // Its foot stands posY above the bottom of the root canvas.
    static void Show(std::string_view text, float posY = kAboveBottom, int fontSize = 32, float duration = 2);

private:
    void SetMessage(std::string_view text, int fontSize);
    void SlideIn(float posY);
    void FadeInAndOut(float duration);

    static inline Ref<Tips> sLastTips;

    Binding<Text> ccText_Text{this, "Text"};
};
