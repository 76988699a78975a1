/*
 * Plays an .abc score through outside programs: abc2midi writes a MIDI file into the workshop's
 * folder and fluidsynth renders it as bare floats. For a loop, mftext then prints the MIDI events,
 * which give the written length. The MIDI file has to exist before the other two steps, and a
 * failing step throws through Workshop::Fail.
 */
#include "content/build/sounds/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace Content {

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double kTicksPerQuarter = 480;
constexpr double kSecondsPerMicrosecond = 1e-6;

// Warnings count too: a bar that is too short puts the voices out of step for the rest of the piece.
void WriteMidi(const Workshop& workshop, const std::string& midi) {
    const std::string printed = workshop.TryRun({"abc2midi", absolute(workshop.Origin().file), "-o", midi}).printed;
    static const std::regex kComplaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? ?: (.*))");
    if (std::smatch complaint; std::regex_search(printed, complaint, kComplaint))
        workshop.Fail(complaint[1].matched ? std::max(1, std::stoi(complaint[1])) : 1, complaint.str(2));
    if (!std::filesystem::exists(midi))
        workshop.Fail(1, "there is no tune in this score");
}

std::vector<int> NumbersIn(const std::string& text, const std::regex& pattern) {
    std::vector<int> numbers;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        numbers.push_back(std::stoi(match->str(1)));
    return numbers;
}

double WrittenSeconds(const Workshop& workshop, const std::string& midi) {
    const std::string events = workshop.TryRun({"mftext", midi}).printed;
    static const std::regex kTempo(R"(microseconds-per-MIDI-quarter-note=(\d+))");
    static const std::regex kTrackEnd(R"(Time=(\d+) +Meta event, end of track)");
    const std::vector<int> tempos = NumbersIn(events, kTempo);
    const std::vector<int> ends = NumbersIn(events, kTrackEnd);
    // The length is reckoned from a single tempo, so a second tempo event is refused even where it
    // repeats the first.
    if (tempos.size() != 1 || ends.empty())
        workshop.Fail(1, "a loop must keep one tempo");

    // A track runs on for a few ticks after its last bar.
    const double quarters = std::round(2 * std::ranges::max(ends) / kTicksPerQuarter) / 2;
    // A last end before tick 120 rounds to nothing, and Recording::FinishAsLoop cannot wrap a
    // sound around a length of zero.
    if (quarters == 0)
        workshop.Fail(1, "the loop is too short");
    // With the last end at tick 3845, 2 * 3845 / 480 is about 16.02, which rounds to 16 and so
    // gives 8 quarters. At 500000 microseconds each they last 4 seconds.
    return quarters * tempos.front() * kSecondsPerMicrosecond;
}

Recording Synthesize(const Workshop& workshop, const std::string& midi) {
    if (!std::filesystem::exists(kSoundFont))
        workshop.Fail(1, fmt::format("the sound font {} is missing", kSoundFont));
    const std::string samples = workshop.File("played.raw");
    // An empty command file keeps the user's own FluidSynth settings out of the build.
    workshop.Run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--load-config=/dev/null", "--chorus=0",
                  "--gain=0.5", fmt::format("--sample-rate={}", Recording::kSampleRate), "--audio-file-type=raw",
                  "--audio-file-format=float", "--fast-render=" + samples, "-o", "synth.dynamic-sample-loading=1", "-o",
                  "synth.reverb.room-size=0.65", "-o", "synth.reverb.damp=0.4", kSoundFont, midi});
    return Recording(workshop.ReadSamples(samples));
}

} // namespace

Performance PerformScore(const Workshop& workshop) {
    const std::string midi = workshop.File("score.mid");
    WriteMidi(workshop, midi);
    Performance performance{Synthesize(workshop, midi), {}};
    // The line break is part of the search, so the mark counts only at the very start of a line,
    // and not on the first one.
    if (workshop.Origin().Read().find("\n%%loop") != std::string::npos)
        performance.loopSeconds = WrittenSeconds(workshop, midi);
    return performance;
}

} // namespace Content
