/*
 * A thread runs Decode, which queues pictures until the queue is full, while Advance takes them
 * out as their time comes. The mutex guards the queue, the end flag and the error; mSinceLastFrame
 * is touched by Advance alone.
 */
#include "engine/video/VideoStream.h"

#include "engine/core/errors/Failure.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::size_t kFramesAhead = 4;
// After a stall the film goes on from where it was, rather than racing to catch up.
constexpr double kMaxLagSeconds = 0.1;

// The module is never unloaded, so only the first film pays for it.
decltype(&OpenVideoDecoder) LoadModule(const std::filesystem::path& file) {
    decltype(&OpenVideoDecoder) open = nullptr;
    if (!SharedLibrary(file.c_str()).Bind(open, "OpenVideoDecoder"))
        throw Failure("the video module cannot be loaded ({})", SharedLibrary::Problem());
    return open;
}

Bitmap ToBitmap(const VideoFrame& frame) {
    Bitmap picture(frame.size);
    std::ranges::copy(std::as_bytes(std::span(frame.bytes)), std::as_writable_bytes(picture.Pixels()).begin());
    return picture;
}

} // namespace

// The thread is declared last and so starts when the members it uses exist.
VideoStream::VideoStream(Setup setup)
    : mSetup(std::move(setup)), mThread([this](std::stop_token stop) { Run(std::move(stop)); }) {}

std::optional<Bitmap> VideoStream::Advance(double seconds) {
    const std::scoped_lock lock(mMutex);
    std::optional<Bitmap> due;
    mSinceLastFrame += seconds;
    // Late frames are skipped: with delays of 0.04, a step of 0.1 from zero takes two frames,
    // answers the second and carries 0.02 over.
    while (!mFrames.empty() && mSinceLastFrame >= mFrames.front().delay) {
        mSinceLastFrame -= mFrames.front().delay;
        due = std::move(mFrames.front().picture);
        mFrames.pop_front();
        mHasRoom.notify_one();
    }
    if (mFrames.empty())
        mSinceLastFrame = std::min(mSinceLastFrame, kMaxLagSeconds);
    return due;
}

bool VideoStream::HasEnded() const {
    const std::scoped_lock lock(mMutex);
    // The decoder finishes ahead of the display, so the queued frames must be gone as well.
    return mIsDecoded && mFrames.empty();
}

std::string VideoStream::Error() const {
    const std::scoped_lock lock(mMutex);
    return mError;
}

// The log belongs to the main thread, so a failure is only kept here.
void VideoStream::Run(std::stop_token stop) {
    std::string error;
    // An exception that left the thread's function would terminate the program.
    try {
        Decode(stop);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // The error and the flag change under one lock, so whoever sees the end also finds its reason.
    const std::scoped_lock lock(mMutex);
    mError = std::move(error);
    mIsDecoded = true;
}

void VideoStream::Decode(const std::stop_token& stop) {
    const std::unique_ptr<VideoDecoder> decoder(LoadModule(mSetup.module)(mSetup.film, mSetup.bounds, stop));
    VideoFrame frame;
    while (true) {
        // Each round must give at least one frame, or a looping film without any would spin here
        // for ever.
        if (!decoder->ReadFrame(frame))
            throw Failure("it holds no picture");
        do
            Queue({ToBitmap(frame), frame.delay}, stop);
        while (decoder->ReadFrame(frame));
        if (!mSetup.isLooping || stop.stop_requested())
            return;
        decoder->Rewind();
    }
}

void VideoStream::Queue(Frame frame, const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    // A stop request wakes the wait, so the destructor's join does not hang on a full queue; the
    // frame is then dropped.
    if (mHasRoom.wait(lock, stop, [this] { return mFrames.size() < kFramesAhead; }))
        mFrames.push_back(std::move(frame));
}
