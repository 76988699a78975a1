#pragma once

// What a program exits with when the first-frame module has ended it.
inline constexpr int kStatusAtFirstFrame = 60;
// Names the file descriptor to which the module writes when the first frame was drawn: the nanoseconds of the
// monotonic clock, as a decimal number.
inline constexpr const char* kFirstFrameTimeVariable = "BENCH_FIRST_FRAME_FD";
