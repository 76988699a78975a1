#include "engine/audio/Limiter.h"

#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kQuiet = 0.5f;
constexpr float kLoud = 2 * Limiter::kCeiling;

class LimiterTest : public testing::Test {
protected:
    // Answers the frame as the limiter lets it through.
    std::vector<float> Frame(float sample) {
        std::vector<float> frame(Audio::kChannels, sample);
        mLimiter.Apply(frame);
        return frame;
    }

    void Silence(float seconds) {
        std::vector<float> silence(static_cast<std::size_t>(seconds * Audio::kSampleRate) * Audio::kChannels);
        mLimiter.Apply(silence);
    }

    Limiter mLimiter{Audio::kSampleRate, Audio::kChannels};
};

// Six effects that start together once must not leave the rest of the game a little quieter.
TEST_F(LimiterTest, ComesBackToLettingQuietSoundsThroughUntouched) {
    EXPECT_FLOAT_EQ(Frame(kLoud)[0], Limiter::kCeiling);
    Silence(Limiter::kReleaseSeconds / 2);
    EXPECT_LT(Frame(kQuiet)[0], kQuiet);
    Silence(20 * Limiter::kReleaseSeconds);
    EXPECT_EQ(Frame(kQuiet)[0], kQuiet);
}

} // namespace
