#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

#include <stop_token>
#include <string_view>

// A film's container, read from memory. A stranger's file may name other files and addresses, as playlists do, so only
// MP4 and Matroska are recognised, and nothing else can be opened through it.
class MemoryInput {
public:
    MemoryInput(std::string_view file, std::stop_token stop) : mFile(file), mStop(std::move(stop)) {}
    MemoryInput(const MemoryInput&) = delete;
    ~MemoryInput();

    // Null when the bytes are no such container.
    AVFormatContext* Open();

private:
    static int Read(void* input, std::uint8_t* into, int wanted);
    static std::int64_t Seek(void* input, std::int64_t offset, int whence);

    std::string_view mFile;
    std::size_t mPosition = 0;
    std::stop_token mStop;
    AVIOContext* mReader = nullptr;
    AVFormatContext* mContainer = nullptr;
};
