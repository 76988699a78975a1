/*
 * Builds a sound from a text recipe, line by line. An "at" line has SoX render a layer from
 * nothing and mixes it in at the given times, an "all" line runs the whole mix so far through SoX,
 * and a "level" line sets how loud the end result is. The order of lines counts: an "all" line
 * does not touch layers that come after it.
 */
#include "content/build/sounds/Recipe.h"

#include "content/sources/Text.h"

#include <fmt/core.h>

#include <charconv>

namespace Content {

namespace {

constexpr double kLongestSeconds = 60;
constexpr double kQuietestLevel = -20;
constexpr double kLoudestLevel = 6;
// SoX's null file: as an input it is endless silence, which a synth fills with sound.
constexpr const char* kNoInput = "--null";

Recording RunEffects(const Workshop& workshop, int line, const std::string& input,
                     const std::vector<std::string>& effects) {
    const std::string output = workshop.File("out.f32");
    // -R makes noise the same in every build. Quiet as it is, SoX prints only why it failed.
    std::vector<std::string> command{"sox", "-R", "-V1"};
    for (const std::string& file : {input, output})
        command.insert(command.end(), {fmt::format("--rate={}", Recording::kSampleRate),
                                       fmt::format("--channels={}", Recording::kChannels), file});
    command.insert(command.end(), effects.begin(), effects.end());
    // A synth that is given no length would fill the disk.
    command.insert(command.end(), {"trim", "0", fmt::format("{}", kLongestSeconds + 1)});
    workshop.Run(command, line);
    Recording recording(workshop.ReadSamples(output));
    // The trim leaves a second more than allowed, so a sound that runs on arrives as 61 s and
    // fails here, while one of exactly 60 s passes.
    if (recording.Samples().size() > kLongestSeconds * Recording::kSampleRate * Recording::kChannels)
        workshop.Fail(line, fmt::format("this lasts longer than {} s; a synth needs a length", kLongestSeconds));
    return recording;
}

double StartTime(const Workshop& workshop, int line, const std::string& word) {
    // Stays out of range when from_chars cannot store the number, as with "1e999", so that fails
    // too.
    double seconds = -1;
    const char* end = word.data() + word.size();
    // The range is written as a negation because NaN fails every comparison and would slip past a
    // test for too small or too large.
    if (std::from_chars(word.data(), end, seconds).ptr != end || !(seconds >= 0 && seconds <= kLongestSeconds))
        workshop.Fail(line, fmt::format("\"{}\" is not a time in seconds", word));
    return seconds;
}

// In the place of the first effect, SoX would take anything else for an option or for a file to write.
bool IsPlainWord(const std::string& word) {
    return word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
}

// "level -4": the finished sound sits that many decibels away from the usual level of effects.
bool IsLevel(const std::vector<std::string>& head, std::size_t colon) {
    return colon == std::string::npos && !head.empty() && head[0] == "level";
}

float ReadLevel(const Workshop& workshop, int line, const std::vector<std::string>& words) {
    double decibels = 0;
    const std::string& word = words.size() == 2 ? words[1] : std::string();
    const char* end = word.data() + word.size();
    if (word.empty() || std::from_chars(word.data(), end, decibels).ptr != end ||
        !(decibels >= kQuietestLevel && decibels <= kLoudestLevel))
        workshop.Fail(line, fmt::format("expected \"level DECIBELS\", from {} to {}", kQuietestLevel, kLoudestLevel));
    return static_cast<float>(decibels);
}

void FollowLine(const Workshop& workshop, int line, const std::string& text, Recording& mix, float& level) {
    const std::size_t colon = text.find(':');
    const std::vector<std::string> head = Words(text.substr(0, colon));
    if (IsLevel(head, colon)) {
        level = ReadLevel(workshop, line, head);
        return;
    }
    const std::vector<std::string> effects = Words(colon == std::string::npos ? "" : text.substr(colon + 1));
    const bool isLayer = head.size() > 1 && head[0] == "at";
    if (effects.empty() || !IsPlainWord(effects[0]) || !(isLayer || head == std::vector<std::string>{"all"}))
        workshop.Fail(line, "expected \"at TIMES: EFFECTS\" or \"all: EFFECTS\"");

    if (isLayer) {
        // Rendered once for all its times: "at 0 0.5 1: synth 0.2 sine 440" runs SoX once and
        // mixes the layer in three times.
        const Recording layer = RunEffects(workshop, line, kNoInput, effects);
        for (const std::string& time : std::span(head).subspan(1))
            mix.Mix(layer, StartTime(workshop, line, time));
    } else {
        // SoX reads this file while it writes out.f32, so the two need different names.
        const std::string input = workshop.File("mix.f32");
        workshop.WriteSamples(input, mix.Samples());
        mix = RunEffects(workshop, line, input, effects);
    }
}

} // namespace

Recording FollowRecipe(const Workshop& workshop) {
    Recording mix;
    float level = 0;
    int line = 0;
    for (const std::string& text : Split(workshop.Origin().Read(), '\n')) {
        // Blank lines and comments count too, so that errors name the right line.
        ++line;
        const std::string step = text.substr(0, text.find('#'));
        if (!Words(step).empty())
            FollowLine(workshop, line, step, mix, level);
    }
    // Set last, because an "all" line puts a new recording in place of the mix; of several level
    // lines the last one holds.
    mix.SetLevel(level);
    return mix;
}

} // namespace Content
