#pragma once

#include "content/build/sounds/Recording.h"
#include "content/build/sounds/Workshop.h"

namespace Content {

// Makes the sound that a .sound recipe describes: layers of SoX effects, mixed at their times (docs/sound.md).
Recording FollowRecipe(const Workshop& workshop);

} // namespace Content
