#pragma once

// What the engine and its video module know of each other. The module links nothing of the engine's.

#include "engine/core/Math.h"

#include <cstdint>
#include <stop_token>
#include <string_view>
#include <vector>

struct VideoFrame {
    IVec2 size{0};
    // Red, green, blue and alpha, in rows from the top down.
    std::vector<std::uint8_t> bytes;
    // Seconds after the frame before it.
    double delay = 0;
};

// The pictures of one film, in order. What cannot be decoded is a std::exception.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    // False at the film's end, and once the stop has been requested.
    virtual bool ReadFrame(VideoFrame& frame) = 0;
    virtual void Rewind() = 0;
};

// The module's one entry. The file's bytes must outlive the decoder, which the caller owns. Larger frames are scaled
// down to fit the bounds.
extern "C" VideoDecoder* OpenVideoDecoder(std::string_view file, const IVec2& bounds, const std::stop_token& stop);
