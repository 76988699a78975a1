#pragma once

#include "engine/scene/Binding.h"
#include "engine/text/Text.h"

// A toast: a short notice that slides in, stays a while and fades. A newer one takes over the one that is showing.
class Tips : public Behaviour {
public:
    static void Show(std::string_view text, float posY = 500, int fontSize = 32, float duration = 2);

private:
    void SetMessage(std::string_view text, int fontSize);
    void SlideIn(float posY);
    void FadeInAndOut(float duration);

    static inline Ref<Tips> sLastTips;

    Binding<Text> ccText_Text{this, "Text"};
};
