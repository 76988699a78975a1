#pragma once

// How scrolled content moves along one axis: under the finger, gliding on after it, and springing back from beyond an
// end. Lengths are canvas units.
struct ScrollAxis {
    // The positions at which the content shows its far end and its near end. They are equal when it all fits.
    float lowest = 0;
    float highest = 0;
    // How far the content can be pulled beyond an end; nothing when the ends are firm.
    float give = 0;

    struct Motion {
        float position;
        float velocity;
    };

    float Clamped(float position) const;
    // Between where the finger would have the content and where the ends let it be.
    float Resisted(float pulledTo) const;
    float Unresisted(float position) const;
    // The motion of content that nobody holds, a moment later.
    Motion Coast(Motion motion, float seconds) const;
};
