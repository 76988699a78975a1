#pragma once

// What a program exits with when the first-frame module has ended it.
inline constexpr int kStatusAtFirstFrame = 60;
