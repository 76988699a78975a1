#pragma once

#include "engine/render/pictures/Bitmap.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Decodes a film on a thread of its own, a few frames ahead of what is shown. Loading the module happens there, too.
class VideoStream {
public:
    struct Setup {
        std::filesystem::path module;
        // The whole file.
        std::string film;
        // Larger frames are scaled down to fit.
        IVec2 bounds;
        bool isLooping;
    };

    explicit VideoStream(Setup setup);

    // Lets the film's time pass, and answers the newest frame that has become due. It never waits for the decoder.
    std::optional<Bitmap> Advance(double seconds);
    // No frame is left or still to come.
    bool HasEnded() const;
    // Why it ended early, if it did.
    std::string Error() const;

private:
    struct Frame {
        Bitmap picture;
        double delay;
    };

    void Run(std::stop_token stop);
    void Decode(const std::stop_token& stop);
    void Queue(Frame frame, const std::stop_token& stop);

    const Setup mSetup;
    double mSinceLastFrame = 0;

    mutable std::mutex mMutex;
    std::condition_variable_any mHasRoom;
    std::deque<Frame> mFrames;
    bool mIsDecoded = false;
    std::string mError;

    // Last, so that it has ended before anything that it uses does.
    std::jthread mThread;
};
