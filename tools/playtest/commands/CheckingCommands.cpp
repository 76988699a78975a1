#include "playtest/commands/Commands.h"

#include "engine/platform/App.h"
#include "playtest/commands/Conditions.h"

namespace {

constexpr double kUntilSeconds = 60;

void Expect(Player&, Words condition) {
    if (const Finding finding = Examine(condition); !finding.holds)
        throw Failure("{}", finding.found);
}

void Until(Player& player, Words condition) {
    if (player.RunUntil([&] { return Examine(condition).holds; }, kUntilSeconds))
        return;
    if (App::IsQuitRequested())
        throw Failure("the game has quit, and {}", Examine(condition).found);
    throw Failure("after {} s {}", kUntilSeconds, Examine(condition).found);
}

} // namespace

std::vector<Command> CheckingCommands() {
    return {
        {"expect CONDITION...", Expect},
        {"until CONDITION...", Until},
        {"allow-error TEXT", [](Player& player, Words arguments) { player.Errors().Allow(arguments[0]); }},
    };
}
