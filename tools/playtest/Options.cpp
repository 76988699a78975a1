/*
 * Fills the fields of Options from the command line by means of the CLI library. Most options are
 * bound straight to their fields, while the clock, the settings and the content folders pass
 * through callbacks that convert or gather them. A field whose option is not given keeps its
 * default.
 */
#include "playtest/Options.h"

#include "engine/core/errors/Failure.h"
#include "engine/platform/CommandLine.h"
#include "playtest/script/Words.h"

namespace {

constexpr const char* kUsualClock = "2026-03-02T12:00:00";

std::int64_t ReadClock(const std::string& text) {
    try {
        return ReadTime(text);
    } catch (const Failure& failure) {
        // Becomes the parsing library's own kind of error, which names the option at fault.
        throw CLI::ValidationError("--clock", failure.what());
    }
}

std::pair<std::string, std::string> ReadSetting(const std::string& text) {
    const std::size_t equals = text.find('=');
    // An empty key is refused, an empty value is not. Only the first equals sign splits, so a=b=c
    // stores "b=c" under "a".
    if (equals == 0 || equals == std::string::npos)
        throw CLI::ValidationError("--set", '"' + text + "\" is not KEY=VALUE");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

} // namespace

std::optional<int> Options::Read(int count, char** words) {
    // Comes before the parsing, so that a --clock on the command line overwrites it.
    clock = ReadClock(kUsualClock);
    const auto setClock = [this](const std::string& text) { clock = ReadClock(text); };
    const auto addSetting = [this](const std::string& text) { settings.push_back(ReadSetting(text)); };
    const auto addContent = [this](const std::string& folder) { moreContent.push_back(folder); };

    CLI::App line("Plays the game off screen from a script. docs/playtest.md lists the commands.", "playtest");
    // Options inherit this only if they are added afterwards. When one is repeated the last value
    // wins, except where an option sets its own policy.
    line.option_defaults()->take_last();
    line.add_option("SCRIPT", script, "A file, or - for standard input")
        ->required()
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    line.add_option("--data", dataFolder, "Where the game saves; else in a temporary folder")->type_name("DIR");
    AddSizeOption(line, size);
    line.add_option("--language", locale, "A locale; else en")->type_name("CODE");
    line.add_option("--seed", seed, "Seeds all chance; else 1");
    line.add_option_function<std::string>("--clock", setClock, std::string("The local clock; else ") + kUsualClock);
    // Here repeats add up instead of replacing each other, and the callback runs once for each
    // value.
    line.add_option("--set", "Stores a setting before the start")->type_name("KEY=VALUE")->take_all()->each(addSetting);
    line.add_flag("--draw", drawsEveryFrame, "Draws every frame");
    line.add_option("--content", "Mounts more built content")->type_name("DIR")->take_all()->each(addContent);
    line.add_option("--scene", firstScene, "Starts in this scene")->type_name("NAME");
    return ParseCommandLine(line, count, words);
}
