#pragma once

#include "engine/render/graphics/Image.h"
#include "engine/text/Text.h"

namespace GameFramework {

// A filled image, perhaps with a handle that rides on the edge of the fill.
class ProgressBar : public Behaviour {
public:
    Ref<Image> progressImage;
    // The owner's to fill.
    Ref<Text> progressBarText;
    Ref<Node> handle;

    float GetProgressValue() const { return progressImage->FillAmount(); }
    void SetProgressValue(float value);

    void Read(Attributes& in) override;
};

} // namespace GameFramework
