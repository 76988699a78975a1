#include "Loudness.h"
#include "loudness/Measures.h"
#include "support/EngineTest.h"

namespace {

using BuiltSoundsTest = EngineTest;

constexpr std::string_view kTune = "Sound/fairy_waltz";
constexpr std::size_t kMoment = kSamplesPerSecond / 10;
constexpr int kHighestPeak = INT16_MAX * 0.9;

std::vector<double> LevelsOfMoments(std::span<const std::int16_t> samples) {
    std::vector<double> levels;
    for (std::size_t start = 0; start + kMoment <= samples.size(); start += kMoment / 2)
        levels.push_back(Level(samples.subspan(start, kMoment)));
    return levels;
}

TEST_F(BuiltSoundsTest, EffectsAreEvenlyLoudAndEndSoftly) {
    std::vector<double> loudness;
    for (const ResourceFile& file : Resources::All(AudioClip::kExtension)) {
        if (file.path == kTune)
            continue;
        SCOPED_TRACE(file.path);
        const Samples samples = Decode(*AudioClip::Load(file));
        ASSERT_GE(samples.size(), kMoment);
        loudness.push_back(std::ranges::max(LevelsOfMoments(samples)));
        EXPECT_GT(loudness.back(), -24);
        EXPECT_LT(Peak(samples), kHighestPeak);
        EXPECT_LT(Peak(std::span(samples).last(100)), 50);
    }
    ASSERT_FALSE(loudness.empty());
    EXPECT_LT(std::ranges::max(loudness) - std::ranges::min(loudness), 6);
}

std::vector<std::pair<std::string, Samples>> Effects() {
    std::vector<std::pair<std::string, Samples>> effects;
    for (const ResourceFile& file : Resources::All(AudioClip::kExtension))
        if (file.path != kTune)
            effects.emplace_back(file.path, Decode(*AudioClip::Load(file)));
    return effects;
}

// A phone's speaker gives back little below 1 kHz, so an effect that has nothing above it is hardly heard there.
TEST_F(BuiltSoundsTest, EveryEffectHasEnoughAbove1kHzForAPhonesSpeaker) {
    constexpr double kLeastShare = 0.15;
    for (const auto& [path, samples] : Effects())
        EXPECT_GE(Loudness::Measure(samples).shareAbove1kHz, kLeastShare) << path;
}

// The coin counter plays a flight of coins as three of them 0.2 s apart, all at full volume, after every sale and
// reward; it must not stand out above the effects that play at full volume once.
TEST_F(BuiltSoundsTest, AFlightOfCoinsIsNoLouderThanMostEffects) {
    Samples flight;
    const Samples coin = Decode(*Resources::Load<AudioClip>("Sound/coins"));
    for (const double start : {0.0, 0.2, 0.4}) {
        const auto offset = static_cast<std::size_t>(start * Audio::kSampleRate) * Audio::kChannels;
        flight.resize(std::max(flight.size(), offset + coin.size()));
        for (std::size_t i = 0; i < coin.size(); ++i)
            flight[offset + i] = static_cast<std::int16_t>(flight[offset + i] + coin[i]);
    }
    std::vector<double> loudness;
    for (const auto& [path, samples] : Effects())
        if (path != "Sound/coins")
            loudness.push_back(Loudness::Measure(samples).loudness);
    std::ranges::nth_element(loudness, loudness.begin() + loudness.size() / 2);
    EXPECT_LE(Loudness::Measure(flight).loudness, loudness[loudness.size() / 2]);
}

TEST_F(BuiltSoundsTest, TheTuneLoopsInTimeWithoutAGapOrAClick) {
    const auto clip = Resources::Load<AudioClip>(kTune);
    constexpr double kBarSeconds = 3 * 60.0 / 108;
    EXPECT_GE(clip->Length(), 60);
    EXPECT_NEAR(std::remainder(clip->Length(), kBarSeconds), 0, 0.001);

    // With the seam in the middle, it is measured like any other moment.
    Samples samples = Decode(*clip);
    const std::size_t seam = 10 * kSamplesPerSecond;
    std::ranges::rotate(samples, samples.end() - seam);
    EXPECT_LT(Peak(samples), kHighestPeak);
    EXPECT_GT(std::ranges::min(LevelsOfMoments(samples)), -45);

    const auto step = [&](std::size_t to) { return std::abs(samples[to] - samples[to - Audio::kChannels]); };
    int usualStep = 0;
    for (std::size_t i = seam - kMoment; i < seam; ++i)
        usualStep = std::max(usualStep, step(i));
    EXPECT_LE(std::max(step(seam), step(seam + 1)), usualStep);
}

} // namespace
