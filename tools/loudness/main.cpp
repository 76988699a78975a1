// Measures a recording of the game's mix, or a clip: raw interleaved stereo of 16 bits at 44.1 kHz, as the sound
// device's disk driver writes it. A stretch of it may be given in seconds.
//
//   loudness heard.raw [FROM [TO]]

#include "loudness/Measures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int count, char** words) {
    if (count < 2 || count > 4) {
        std::fprintf(stderr, "usage: loudness FILE.raw [FROM_SECONDS [TO_SECONDS]]\n");
        return EXIT_FAILURE;
    }
    std::ifstream file(words[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (!file && !file.eof()) {
        std::fprintf(stderr, "cannot read %s\n", words[1]);
        return EXIT_FAILURE;
    }
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::copy_n(bytes.data(), samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(samples.data()));

    const auto sampleAt = [&](const char* seconds) {
        const auto frame = static_cast<std::size_t>(std::atof(seconds) * Loudness::kSampleRate);
        return std::min(samples.size(), frame * Loudness::kChannels);
    };
    const std::size_t from = count > 2 ? sampleAt(words[2]) : 0;
    const std::size_t to = count > 3 ? sampleAt(words[3]) : samples.size();
    const Loudness::Measures measures = Loudness::Measure(std::span(samples).subspan(from, std::max(from, to) - from));
    std::printf("lufs=%.1f loudest_moment_lufs=%.1f peak_dbfs=%.1f clipped_s=%.3f above_1khz=%.2f\n", measures.loudness,
                measures.loudestMoment, measures.peak, measures.clippedSeconds, measures.shareAbove1kHz);
    return EXIT_SUCCESS;
}
