#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Content {

// Stereo sound while it is being made: left and right samples in turn, with 1 as full scale.
class Recording {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    Recording() = default;
    explicit Recording(std::vector<float> samples) : mSamples(std::move(samples)) {}

    std::span<const float> Samples() const { return mSamples; }
    bool IsSilent() const;

    // How many decibels louder than the usual level of its kind it is to be made, where its own make-up misleads the
    // levelling: a bright sound is heard louder than its measure says.
    void SetLevel(float decibels) { mLevel = decibels; }

    // Grows as needed.
    void Mix(const Recording& other, double startSeconds);

    // Ends the recording after so many seconds and lays whatever still rings over its start, as if it had been played
    // just before. Then brings it to the loudness of music.
    void FinishAsLoop(double seconds);
    // Brings the recording to the loudness of effects and fades it out once it can hardly be heard.
    void FinishAsEffect();

private:
    float Peak() const;
    void Amplify(float factor);
    void TrimTail();

    std::vector<float> mSamples;
    float mLevel = 0;
};

} // namespace Content
