/*
 * Drives one run of the game with lines of script, each split into words and run as a command on
 * the player. The error log is checked after each script and again around the end of the run, so
 * an error that stopped no command still fails the sitting. Quit destroys the player, while Die
 * leaves the process with the player still open.
 */
#include "attacks/saves/Sitting.h"

#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "playtest/commands/Commands.h"
#include "playtest/script/Words.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

constexpr const char* kMeadow = "MainScene";
constexpr const char* kLeavingMark = "# She leaves.";
// 2026-03-02T12:00:00
constexpr std::int64_t kClock = 1'772'452'800;
constexpr int kFirstDayCoins = 2000;
constexpr double kLingerSeconds = 6;

Script ReadScript(const std::string& name) {
    return Split(Files::Read(fs::path(VISITS_FOLDER) / (name + ".playtest")).value(), "\n");
}

Visit ReadVisit(const std::string& scene) {
    const Script lines = ReadScript(scene);
    const auto mark = std::ranges::find(lines, kLeavingMark);
    // The mark itself becomes the first line of the leaving part. Without a mark the whole script
    // is the stay, and leaving is empty.
    return {scene, {lines.begin(), mark}, {mark, lines.end()}};
}

} // namespace

const std::vector<Visit>& Visit::All() {
    // The order matters: a short round records only the first visits, and the attack with damage
    // starts its sittings in the last scene.
    static const std::vector<Visit> kVisits{
        ReadVisit("DressUpScene"), ReadVisit("FlowerScene"),  ReadVisit("EggNestScene"), ReadVisit("AdventureScene"),
        ReadVisit("DiyScene"),     ReadVisit("DessertScene"), ReadVisit(kMeadow)};
    return kVisits;
}

void Sitting::PlayFirstDay(const fs::path& folder) {
    Sitting sitting(folder, kMeadow);
    Settings::SetInt("game_guide_enable", 0);
    Settings::SetInt("Coin", kFirstDayCoins);
    sitting.Play(ReadScript("first-day"));
    sitting.Quit();
}

Sitting::Sitting(const fs::path& folder, const std::string& scene, const std::vector<std::string>& allowedErrors) {
    for (const std::string& text : allowedErrors)
        mErrors.Allow(text);
    mPlayer.emplace(Options{.dataFolder = folder, .clock = kClock, .firstScene = scene}, mErrors);
}

void Sitting::Play(const Script& script) {
    for (const std::string& line : script) {
        try {
            if (const std::vector<std::string> words = SplitIntoWords(line); !words.empty())
                RunCommand(*mPlayer, words);
        } catch (const Failure& failure) {
            // The line is put in front, since the failure alone would not tell which command of
            // the script it came from.
            throw Failure("{}: {}", line, failure.what());
        }
    }
    CheckLog();
}

void Sitting::Tour() {
    for (const Visit& visit : Visit::All())
        Play({"goto " + visit.scene, "wait 0.5", "expect scene " + visit.scene});
}

void Sitting::Linger() {
    mPlayer->RunSeconds(kLingerSeconds);
}

void Sitting::Quit() {
    // The player goes first, so that errors logged while it closes are checked too. Nothing may be
    // played after this, as mPlayer is empty.
    mPlayer.reset();
    CheckLog();
}

void Sitting::Die() {
    CheckLog();
    // No destructor runs, so the player gets no chance to save on its way out. The good status
    // keeps the waiting parent from taking this for a failure.
    std::_Exit(EXIT_SUCCESS);
}

void Sitting::CheckLog() const {
    if (const std::vector<ErrorWatch::Error> errors = mErrors.Unallowed(); !errors.empty())
        throw Failure("the game logged an error: {}", errors.front().text);
}
