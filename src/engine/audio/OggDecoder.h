#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

// Turns the bytes of an Ogg Vorbis file into samples, a piece at a time. The bytes must outlive it.
class OggDecoder {
public:
    // Fails when the bytes are not Ogg Vorbis in the device's format.
    explicit OggDecoder(std::string_view bytes);
    ~OggDecoder();

    // A frame is one sample for each channel.
    std::int64_t FrameCount() const;

    // Answers how many samples it wrote, which is fewer than asked for only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    struct Stream;
    std::unique_ptr<Stream> mStream;
};
