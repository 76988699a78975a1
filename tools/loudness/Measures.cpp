/*
 * Turns interleaved samples into figures for loudness, peak, clipping and high frequencies. One
 * pass over the frames sends each channel through two chains of filters: shelf and low cut give
 * the weighted signal, which is kept whole for the blocks, and two high passes in a row give the
 * energy above the split. The filters remember earlier samples, so each channel needs its own and
 * the frames must pass in order. The block powers are then averaged twice, the second time behind
 * a gate that the first average sets.
 */
#include "loudness/Measures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace Loudness {

namespace {

constexpr double kFullScale = 32768;
constexpr double kSilentLoudness = -70;
constexpr double kRelativeGate = -10;
// Loudness of a mean square of 1: a full-scale sine at 1 kHz then reads as -3 LUFS.
constexpr double kLoudnessOffset = -0.691;
// 17640 frames, with a step of 4410, so neighbouring blocks share three quarters of their frames.
constexpr std::size_t kBlockFrames = kSampleRate * 4 / 10;
constexpr std::size_t kStepFrames = kBlockFrames / 4;
constexpr double kSplitHertz = 1000;

// One second-order section, in the direct form of the cookbook filters.
class Biquad {
public:
    // Dividing by a[0] here spares each sample that division.
    Biquad(std::array<double, 3> b, std::array<double, 3> a)
        : mB0(b[0] / a[0]), mB1(b[1] / a[0]), mB2(b[2] / a[0]), mA1(a[1] / a[0]), mA2(a[2] / a[0]) {}

    double operator()(double x) {
        const double y = mB0 * x + mB1 * mX1 + mB2 * mX2 - mA1 * mY1 - mA2 * mY2;
        mX2 = std::exchange(mX1, x);
        mY2 = std::exchange(mY1, y);
        return y;
    }

private:
    double mB0, mB1, mB2, mA1, mA2;
    double mX1 = 0, mX2 = 0, mY1 = 0, mY2 = 0;
};

// Both K-weighting stages, designed from their analogue prototypes for any rate; at 48 kHz this gives the
// coefficients that the loudness standard lists.
double Prewarped(double hertz) {
    // The tangent makes up for the way the bilinear transform squeezes frequencies, so the
    // filter's corner lands where it should at this sample rate.
    return std::tan(std::numbers::pi * hertz / kSampleRate);
}

// The head's effect on what is heard: a shelf of +4 dB above about 1.7 kHz.
Biquad HeadShelf() {
    constexpr double kHertz = 1681.974450955533, kGainDb = 3.999843853973347, kQ = 0.7071752369554196;
    constexpr double kBandExponent = 0.4996667741545416;
    const double k = Prewarped(kHertz), high = std::pow(10, kGainDb / 20), band = std::pow(high, kBandExponent);
    return {{high + band * k / kQ + k * k, 2 * (k * k - high), high - band * k / kQ + k * k},
            {1 + k / kQ + k * k, 2 * (k * k - 1), 1 - k / kQ + k * k}};
}

// The ear hears little below about 40 Hz.
Biquad LowCut() {
    constexpr double kHertz = 38.13547087602444, kQ = 0.5003270373238773;
    const double k = Prewarped(kHertz), a0 = 1 + k / kQ + k * k;
    // Divided by a0 the first three become 1, -2, 1. Their sum is zero, so a constant offset does
    // not get through.
    return {{a0, -2 * a0, a0}, {a0, 2 * (k * k - 1), 1 - k / kQ + k * k}};
}

double AngleOf(double hertz) {
    return 2 * std::numbers::pi * hertz / kSampleRate;
}

Biquad HighPass(double hertz, double q) {
    const double w = AngleOf(hertz), alpha = std::sin(w) / (2 * q), cosine = std::cos(w);
    return {{(1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2}, {1 + alpha, -2 * cosine, 1 - alpha}};
}

double LoudnessOf(double meanSquare) {
    // Zero has no logarithm, so silence takes the floor, as does all that is quieter. A mean
    // square of 0.01 gives -0.691 - 20 = -20.691.
    return meanSquare > 0 ? std::max(kSilentLoudness, kLoudnessOffset + 10 * std::log10(meanSquare)) : kSilentLoudness;
}

// Each block's mean square summed over the channels, for blocks of 400 ms that start every 100 ms.
std::vector<double> BlockPowers(const std::vector<std::array<double, kChannels>>& weighted) {
    std::vector<double> powers;
    // Only whole blocks count: 22050 frames give blocks at 0 and at 4410, and frames behind the
    // last whole block are in none.
    for (std::size_t start = 0; start + kBlockFrames <= weighted.size(); start += kStepFrames) {
        double sum = 0;
        for (std::size_t i = start; i < start + kBlockFrames; ++i)
            for (const double sample : weighted[i])
                sum += sample * sample;
        // The sum spans both channels but is divided by the frames alone, so the same sound in
        // both reads 3 dB louder than in one.
        powers.push_back(sum / kBlockFrames);
    }
    return powers;
}

// Averages powers, not decibels. A block right at the gate is left out, and when none remains the
// 0 reads as the floor in LoudnessOf.
double MeanAbove(const std::vector<double>& powers, double gate) {
    double sum = 0;
    std::size_t count = 0;
    for (const double power : powers)
        if (LoudnessOf(power) > gate) {
            sum += power;
            ++count;
        }
    return count == 0 ? 0 : sum / static_cast<double>(count);
}

double GatedLoudness(const std::vector<double>& powers) {
    // With one block at -20 and one at -40, the first mean is about -23 and the gate -33, so the
    // second block drops out and the result is -20. For silence the gate would sink to -80, hence
    // the maximum below.
    const double relativeGate = LoudnessOf(MeanAbove(powers, kSilentLoudness)) + kRelativeGate;
    return LoudnessOf(MeanAbove(powers, std::max(relativeGate, kSilentLoudness)));
}

} // namespace

Measures Measure(std::span<const std::int16_t> samples) {
    const std::size_t frames = samples.size() / kChannels;
    // At least one block long, so that BlockPowers finds a block even in a short or empty sound;
    // the loop feeds zeros for the missing frames.
    std::vector<std::array<double, kChannels>> weighted(std::max(frames, kBlockFrames), {0, 0});
    std::array<Biquad, kChannels> shelves{HeadShelf(), HeadShelf()}, lowCuts{LowCut(), LowCut()};
    // A fourth-order Butterworth high pass, as two sections.
    std::array<Biquad, kChannels> highsA{HighPass(kSplitHertz, 0.5412), HighPass(kSplitHertz, 0.5412)};
    // Each section holds one pole pair of the filter and so has its own Q; only both in a row give
    // the flat Butterworth response.
    std::array<Biquad, kChannels> highsB{HighPass(kSplitHertz, 1.3066), HighPass(kSplitHertz, 1.3066)};

    Measures measures;
    double energy = 0, highEnergy = 0, peak = 0;
    std::size_t clippedFrames = 0;
    for (std::size_t frame = 0; frame < weighted.size(); ++frame) {
        bool isClipped = false;
        for (int channel = 0; channel < kChannels; ++channel) {
            const std::int16_t raw = frame < frames ? samples[frame * kChannels + channel] : 0;
            const double x = raw / kFullScale;
            // Both ends of the 16-bit range count as clipped, and a frame counts once even if both
            // channels clip.
            isClipped = isClipped || raw >= INT16_MAX || raw <= INT16_MIN;
            peak = std::max(peak, std::abs(x));
            weighted[frame][channel] = lowCuts[channel](shelves[channel](x));
            const double high = highsB[channel](highsA[channel](x));
            energy += x * x;
            highEnergy += high * high;
        }
        clippedFrames += isClipped ? 1 : 0;
    }
    const std::vector<double> powers = BlockPowers(weighted);
    measures.loudness = GatedLoudness(powers);
    measures.loudestMoment = powers.empty() ? kSilentLoudness : LoudnessOf(std::ranges::max(powers));
    // A highest sample of 16384 is half of full scale and reads as about -6 dB; silence reads as
    // minus infinity.
    measures.peak = peak > 0 ? 20 * std::log10(peak) : -INFINITY;
    measures.clippedSeconds = static_cast<double>(clippedFrames) / kSampleRate;
    measures.shareAbove1kHz = energy > 0 ? highEnergy / energy : 0;
    return measures;
}

} // namespace Loudness
