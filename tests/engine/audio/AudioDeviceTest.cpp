#include "Loudness.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <thread>

namespace {

constexpr std::size_t kShortestPause = kSamplesPerSecond / 10;

// Whether what was heard is the clip played round after round from its first start, sample for sample, but for one
// pause of silence, after which at least a round is heard. The pause may begin before the first sample that differs,
// and end after the last, wherever the clip itself is silent: such silence sounds the same in the pause and in the
// clip. So the pause is taken to begin where the rounds stop matching and to end at the next sound, and the rounds must
// go on from the very sample where they stopped. Silence before the first round is the device playing before the clip.
testing::AssertionResult GoesOnAcrossOnePause(std::span<const std::int16_t> heard, std::span<const std::int16_t> clip) {
    const auto start = std::ranges::search(heard, clip.first(kSamplesPerSecond / 100)).begin();
    if (start == heard.end())
        return testing::AssertionFailure() << "the clip is never heard";
    std::size_t played = 0;
    std::optional<std::size_t> playedBeforePause;
    for (auto sample = start; sample != heard.end();) {
        const std::int16_t expected = clip[played % clip.size()];
        if (*sample == expected) {
            ++sample;
            ++played;
            continue;
        }
        const auto sound = std::find_if(sample, heard.end(), [](std::int16_t other) { return other != 0; });
        if (playedBeforePause || sound - sample < static_cast<std::ptrdiff_t>(kShortestPause))
            return testing::AssertionFailure() << "heard " << *sample << " instead of " << expected << " at " << played;
        playedBeforePause = played;
        sample = sound;
    }
    if (!playedBeforePause)
        return testing::AssertionFailure() << "no pause";
    if (played - *playedBeforePause < clip.size())
        return testing::AssertionFailure() << "only " << played - *playedBeforePause << " samples after the pause";
    return testing::AssertionSuccess();
}

// The device is SDL's disk driver, which writes the mixed output to a file.
class AudioDeviceTest : public EngineTest {
protected:
    AudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", mOutput.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
    }

    ~AudioDeviceTest() override {
        Audio::Close();
        Audio::SetMasterVolume(1);
        unsetenv("SDL_AUDIODRIVER");
    }

    Ref<AudioSource> AddSource() {
        const Ref<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
        source->SetClip(mClip);
        return source;
    }

    // Waits until the device has put out this much more, and answers all that it has put out.
    Samples Listen(double seconds) {
        const auto bytes = static_cast<std::uintmax_t>(seconds * kSamplesPerSecond) * sizeof(std::int16_t);
        const std::uintmax_t wanted = std::filesystem::file_size(mOutput) + bytes;
        while (std::filesystem::file_size(mOutput) < wanted)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::string output = Files::Read(mOutput).value();
        Samples samples(output.size() / sizeof(std::int16_t));
        std::memcpy(samples.data(), output.data(), samples.size() * sizeof(std::int16_t));
        return samples;
    }

    // The first wait lets out what was mixed before now.
    int PeakFromNowOn() {
        const std::size_t before = Listen(0.2).size();
        const Samples heard = Listen(0.5);
        return Peak(std::span(heard).subspan(before));
    }

    std::string mOutput = TempFolder() + "/output.raw";
    std::shared_ptr<AudioClip> mClip = Resources::Load<AudioClip>("Sound/hop");
    Samples mClipSamples = Decode(*mClip);
};

TEST_F(AudioDeviceTest, ALoopReachesTheDeviceSampleForSample) {
    ASSERT_TRUE(Audio::Open());
    const Ref<AudioSource> source = AddSource();
    source->SetLooping(true);
    source->Play();

    Samples threeRounds;
    for (int round = 0; round < 3; ++round)
        threeRounds.insert(threeRounds.end(), mClipSamples.begin(), mClipSamples.end());
    const Samples heard = Listen(5 * mClip->Length());
    EXPECT_FALSE(std::ranges::search(heard, threeRounds).empty());
}

TEST_F(AudioDeviceTest, ADelayedEffectIsHeardLateAndOnce) {
    ASSERT_TRUE(Audio::Open());
    AddSource()->Play(2);

    const Samples heard = Listen(3);
    const auto effect = std::ranges::search(heard, mClipSamples);
    ASSERT_FALSE(effect.empty());
    EXPECT_GE(effect.begin() - heard.begin(), 2 * kSamplesPerSecond);
    EXPECT_EQ(Peak({effect.end(), heard.end()}), 0);
}

TEST_F(AudioDeviceTest, VolumesMuteAndTheEndOfASourceAreHeard) {
    ASSERT_TRUE(Audio::Open());
    const int full = Peak(mClipSamples);
    const Ref<AudioSource> source = AddSource();
    source->SetLooping(true);
    source->SetMuted(true);
    source->Play();
    EXPECT_EQ(Peak(Listen(0.5)), 0);

    source->SetMuted(false);
    EXPECT_EQ(PeakFromNowOn(), full);
    Audio::SetMasterVolume(0);
    EXPECT_EQ(PeakFromNowOn(), 0);
    Audio::SetMasterVolume(0.5f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(PeakFromNowOn(), full / 4, 2);
    source->DestroyNow();
    EXPECT_EQ(PeakFromNowOn(), 0);
}

TEST_F(AudioDeviceTest, ThereIsAlwaysRoomForOneMoreSound) {
    ASSERT_TRUE(Audio::Open());
    Ref<AudioSource> last;
    for (int count = 0; count < 20; ++count) {
        last = AddSource();
        last->SetLooping(true);
        last->SetMuted(true);
        last->Play();
    }
    last->SetMuted(false);
    EXPECT_EQ(PeakFromNowOn(), Peak(mClipSamples));
}

// A start shows its first frame before the device opens, unless a sound wants it sooner.
TEST_F(AudioDeviceTest, ADeviceAskedForAtTheStartOpensAfterAFrameOrForTheFirstSound) {
    {
        const AudioDevice device;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
        Audio::OpenIfDue();
        const Ref<AudioSource> source = AddSource();
        source->Play();
        const Samples heard = Listen(2 * mClip->Length());
        EXPECT_FALSE(std::ranges::search(heard, mClipSamples).empty());
        source->DestroyNow();
    }
    const AudioDevice device;
    AddSource()->Play();
    EXPECT_TRUE(Audio::IsOpen());
    const Samples heard = Listen(2 * mClip->Length());
    EXPECT_FALSE(std::ranges::search(heard, mClipSamples).empty());
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGameGoesOnWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "none-at-all", true);
    EXPECT_FALSE(Audio::Open());
    const Ref<AudioSource> source = AddSource();
    source->Play();
    Audio::SetMasterVolume(0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
}

// Garden decorations put one on each of six pots, each with its sound, and all in one frame.
TEST_F(AudioDeviceTest, SixPlaysOfOneClipInOneFrameStayBelowFullScale) {
    ASSERT_TRUE(Audio::Open());
    const auto clip = Resources::Load<AudioClip>("Sound/wear");
    for (int pot = 0; pot < 6; ++pot) {
        const Ref<AudioSource> source = AddSource();
        source->SetClip(clip);
        source->Play();
    }
    const int heard = Peak(Listen(clip->Length() + 0.5));
    EXPECT_LT(heard, INT16_MAX);
    EXPECT_GT(heard, Peak(Decode(*clip)));
}

// Minimising the window pauses the engine.
TEST_F(AudioDeviceTest, APausedGameIsSilentAndGoesOnFromWhereItWas) {
    ASSERT_TRUE(Audio::Open());
    const Ref<AudioSource> source = AddSource();
    source->SetLooping(true);
    source->Play();
    Listen(1.5 * mClip->Length());
    mEngine->SetPaused(true);
    EXPECT_EQ(PeakFromNowOn(), 0);
    mEngine->SetPaused(false);
    EXPECT_TRUE(GoesOnAcrossOnePause(Listen(2 * mClip->Length()), mClipSamples));
}

TEST_F(AudioDeviceTest, ADeviceThatCannotOpenAfterTheFirstFrameWarnsOnce) {
    setenv("SDL_AUDIODRIVER", "none-at-all", true);
    Audio::OpenSoon();
    Audio::OpenIfDue();
    Audio::OpenIfDue();
    EXPECT_FALSE(Audio::IsOpen());
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
}

// A stand-in for a clip, made up so that the rows can put its silent samples where they want them.
constexpr std::size_t kMadeUpLength = 3000;
constexpr std::size_t kSilentAt = 1000;
constexpr std::size_t kSilentBefore = 2000;

Samples MadeUpClip() {
    std::minstd_rand random;
    Samples clip(kMadeUpLength);
    for (std::int16_t& sample : clip)
        sample = static_cast<std::int16_t>(1 + random() % 1000);
    clip[kSilentAt] = clip[kSilentBefore - 1] = 0;
    return clip;
}

struct PausedRounds {
    const char* what;
    bool isSound;
    std::size_t silenceFirst = 0;
    std::size_t pausedAt = kMadeUpLength / 2;
    std::size_t pause = kSamplesPerSecond / 5;
    // How far the rounds jump over the pause.
    std::ptrdiff_t slip = 0;
    std::size_t heardAfter = 2 * kMadeUpLength;
};

Samples Heard(const Samples& clip, const PausedRounds& row) {
    Samples heard(row.silenceFirst, 0);
    const auto play = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i)
            heard.push_back(clip[i % clip.size()]);
    };
    play(0, row.pausedAt);
    heard.insert(heard.end(), row.pause, 0);
    play(row.pausedAt + row.slip, row.heardAfter);
    return heard;
}

TEST(AudioPauseCheckTest, TellsThePauseFromTheClipsOwnSilenceAndCatchesASlip) {
    const Samples clip = MadeUpClip();
    const PausedRounds rows[] = {
        {.what = "the device played silence before the first round",
         .isSound = true,
         .silenceFirst = kSamplesPerSecond / 5},
        {.what = "the clip is silent where it comes back", .isSound = true, .pausedAt = kSilentAt},
        {.what = "the clip is silent where the pause begins", .isSound = true, .pausedAt = kSilentBefore},
        {.what = "a frame is skipped", .isSound = false, .slip = Audio::kChannels},
        {.what = "a frame is heard twice", .isSound = false, .slip = -Audio::kChannels},
        {.what = "there is no pause", .isSound = false, .pause = 0},
        {.what = "the sound does not come back", .isSound = false, .heardAfter = 0},
    };
    for (const PausedRounds& row : rows)
        EXPECT_EQ(static_cast<bool>(GoesOnAcrossOnePause(Heard(clip, row), clip)), row.isSound) << row.what;
}

} // namespace
