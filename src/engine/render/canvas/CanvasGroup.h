#pragma once

#include "engine/scene/Behaviour.h"

// Fades its node and everything below it, and can let fingers pass through all of that.
class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = alpha > 0 ? std::min(alpha, 1.0f) : 0; }

    bool BlocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { mBlocksRaycasts = blocks; }

    void Read(Attributes& in) override;
    DrawRole Role() const final { return DrawRole::Group; }

private:
    float mAlpha = 1;
    bool mBlocksRaycasts = true;
};
