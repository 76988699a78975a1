#pragma once

#include "engine/scene/Binding.h"
#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"

class CanvasGroup;

// The coin counter that lies over every scene. Earned coins fly to its icon, spent ones fly from it, and its plus
// button offers more for an advert.
class TokenBox : public Behaviour {
public:
    // Empty until the first scene has asked for the counter.
    static inline Ref<TokenBox> instance;

    // There is only one: while it exists, it is the answer and stays where it is.
    static Ref<TokenBox> Create(Ref<Node> parent);

    // Lets coins fly from the node to the counter, if there is one. It pays nothing.
    static void CollectFrom(const Node& source);

    Ref<Node> cccoinIconTransform() const { return cccoinIcon; }

    // Both only fade it.
    void Show() { FadeTo(1); }
    void Hide() { FadeTo(0); }

private:
    void OnCreated() override;
    void OnCoinChanged(int count);
    void OnClickAddCoin();
    void FadeTo(float alpha);

    Ref<CanvasGroup> mCanvasGroup;
    Binding<Node> cccoinIcon{this, "coinIcon"};
    Binding<Text> cccoinCount_Text{this, "coinCount"};
    Binding<GameFramework::CustomButton> ccaddCoin_CustomButton{this, "addCoin"};
};
