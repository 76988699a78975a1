#pragma once

#include "content/build/sounds/Recording.h"
#include "content/build/sounds/Workshop.h"

#include <optional>

namespace Content {

// An .abc score, played on the instruments of the sound font (docs/sound.md).
struct Performance {
    Recording recording;
    // For a score that is marked as a loop: where its last bar ends, although the notes ring on.
    std::optional<double> loopSeconds;
};

Performance PerformScore(const Workshop& workshop);

} // namespace Content
