/*
 * Lets FFmpeg demux a container that is already in memory. Open wires a custom reader to this
 * object, and FFmpeg then pulls bytes through Read and moves about through Seek, which share
 * mPosition. The object must stay in place while its container is in use, because the reader holds
 * a bare pointer to it.
 */
#include "engine/video/module/MemoryInput.h"

namespace {

constexpr int kBufferBytes = 32 * 1024;
// Each one's index is read into memory.
constexpr int kMaxStreams = 8;

int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

} // namespace

MemoryInput::~MemoryInput() {
    // The container goes first because it reads through mReader, and FFmpeg leaves a reader
    // supplied by the caller for the caller to free.
    avformat_close_input(&mContainer);
    // FFmpeg may have replaced the buffer since Open, so it is freed through the reader and not by
    // the first pointer.
    if (mReader)
        av_freep(&mReader->buffer);
    avio_context_free(&mReader);
}

AVFormatContext* MemoryInput::Open() {
    auto* const buffer = static_cast<std::uint8_t*>(av_malloc(kBufferBytes));
    mReader = avio_alloc_context(buffer, kBufferBytes, 0, this, Read, nullptr, Seek);
    mContainer = avformat_alloc_context();
    if (!buffer || !mReader || !mContainer)
        return nullptr;
    mContainer->pb = mReader;
    mContainer->max_streams = kMaxStreams;
    mContainer->io_open = RefuseToOpen;
    mContainer->format_whitelist = av_strdup("mov,matroska");
    mContainer->protocol_whitelist = av_strdup("none");
    return avformat_open_input(&mContainer, "", nullptr, nullptr) == 0 ? mContainer : nullptr;
}

int MemoryInput::Read(void* input, std::uint8_t* into, int wanted) {
    MemoryInput& self = *static_cast<MemoryInput*>(input);
    if (self.mStop.stop_requested())
        return AVERROR_EXIT;
    const std::size_t count = self.mFile.copy(reinterpret_cast<char*>(into), wanted, self.mPosition);
    self.mPosition += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

// FFmpeg turns every other kind of seek into these two.
std::int64_t MemoryInput::Seek(void* input, std::int64_t offset, int whence) {
    MemoryInput& self = *static_cast<MemoryInput*>(input);
    if (whence == AVSEEK_SIZE)
        return std::ssize(self.mFile);
    if (whence != SEEK_SET || offset < 0 || offset > std::ssize(self.mFile))
        return AVERROR(EINVAL);
    // An offset equal to the size is allowed, and the next Read then answers end of file. Anything
    // larger would make copy throw there.
    self.mPosition = offset;
    return offset;
}
