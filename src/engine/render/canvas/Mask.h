#pragma once

#include "engine/scene/Behaviour.h"

// Shows the nodes below it only inside its node's rectangle.
class RectMask : public Behaviour {
public:
    DrawRole Role() const final { return DrawRole::RectMask; }
};

// Shows the nodes below it only where its node's graphic is at least half opaque, whatever that graphic's colour.
// Without a graphic it cuts along the rectangle.
class Mask : public Behaviour {
public:
    // Whether the graphic is seen as well.
    bool ShowsGraphic() const { return mShowsGraphic; }

    void Read(Attributes& in) override;
    DrawRole Role() const final { return DrawRole::Mask; }

private:
    bool mShowsGraphic = true;
};
