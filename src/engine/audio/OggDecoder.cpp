/*
 * Decodes Ogg Vorbis from memory by giving vorbisfile callbacks over an SDL memory stream. The
 * constructor accepts only the device's rate and channel count, so Read can hand out samples
 * without converting them. Read moves the position on, and Rewind takes it back to the start.
 */
#include "engine/audio/OggDecoder.h"

#include "engine/audio/Audio.h"
#include "engine/core/errors/Failure.h"

#include <SDL_rwops.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

constexpr int kLittleEndian = 0;
constexpr int kSampleSize = sizeof(std::int16_t);
constexpr int kSigned = 1;

SDL_RWops* Memory(void* source) {
    return static_cast<SDL_RWops*>(source);
}

// SDL's seek answers the new position where vorbisfile expects 0 for success. There is no close
// callback, since Stream's own pointer closes the memory.
const ov_callbacks kFromMemory{
    [](void* to, std::size_t size, std::size_t count, void* from) { return SDL_RWread(Memory(from), to, size, count); },
    [](void* from, ogg_int64_t offset, int whence) { return SDL_RWseek(Memory(from), offset, whence) < 0 ? -1 : 0; },
    nullptr,
    [](void* from) { return static_cast<long>(SDL_RWtell(Memory(from))); },
};

} // namespace

// The destructor's body runs before the members are destroyed, so the file is cleared while its
// memory is still open.
struct OggDecoder::Stream {
    ~Stream() { ov_clear(&file); }

    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> memory{nullptr, SDL_RWclose};
    OggVorbis_File file{};
};

OggDecoder::OggDecoder(std::string_view bytes) : mStream(std::make_unique<Stream>()) {
    mStream->memory.reset(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!mStream->memory || ov_open_callbacks(mStream->memory.get(), &mStream->file, nullptr, 0, kFromMemory) != 0)
        throw Failure("not an Ogg Vorbis file");
    const vorbis_info& format = *ov_info(&mStream->file, -1);
    if (format.rate != Audio::kSampleRate || format.channels != Audio::kChannels)
        throw Failure("a clip must be stereo at {} Hz", Audio::kSampleRate);
}

OggDecoder::~OggDecoder() = default;

std::int64_t OggDecoder::FrameCount() const {
    return ov_pcm_total(&mStream->file, -1);
}

std::size_t OggDecoder::Read(std::span<std::int16_t> samples) {
    std::size_t count = 0;
    while (count < samples.size()) {
        const std::span<std::int16_t> rest = samples.subspan(count);
        // One call may fill just part of the space, hence the loop. The answer is in bytes, so
        // 4096 of them count as 2048 samples, and zero or less ends the reading.
        const long bytes = ov_read(&mStream->file, reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), kLittleEndian, kSampleSize, kSigned, nullptr);
        if (bytes <= 0)
            break;
        count += static_cast<std::size_t>(bytes / kSampleSize);
    }
    return count;
}

void OggDecoder::Rewind() {
    ov_raw_seek(&mStream->file, 0);
}
