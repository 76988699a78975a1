/*
 * Checks a script's conditions through Examine, at once or while the game runs on, and turns one
 * that does not hold into a Failure with what was found. Until and Within share Await and differ
 * in where its seconds come from.
 */
#include "playtest/commands/Commands.h"

#include "engine/platform/App.h"
#include "playtest/commands/Conditions.h"

namespace {

constexpr double kUntilSeconds = 60;

void Expect(Player&, Words condition) {
    if (const Finding finding = Examine(condition); !finding.holds)
        throw Failure("{}", finding.found);
}

void Await(Player& player, Words condition, double seconds) {
    if (player.RunUntil([&] { return Examine(condition).holds; }, seconds))
        return;
    // A quit is told apart from time running out, and the condition is examined afresh, so the
    // message tells how things stand at the end.
    if (App::IsQuitRequested())
        throw Failure("the game has quit, and {}", Examine(condition).found);
    throw Failure("after {} s {}", seconds, Examine(condition).found);
}

void Until(Player& player, Words condition) {
    Await(player, condition, kUntilSeconds);
}

void Within(Player& player, Words arguments) {
    Await(player, arguments.subspan(1), ReadSeconds(arguments[0]));
}

} // namespace

std::vector<Command> CheckingCommands() {
    return {
        {"expect CONDITION...", Expect},
        {"until CONDITION...", Until},
        {"within SECONDS CONDITION...", Within},
        {"allow-error TEXT", [](Player& player, Words arguments) { player.Errors().Allow(arguments[0]); }},
    };
}
