/*
 * Joins the command tables into one and runs the row whose phrase fits the script's line, with the
 * arguments picked out of it.
 */
#include "playtest/commands/Commands.h"

#include "engine/platform/App.h"

namespace {

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (const auto& table : {PlayingCommands(), MonkeyCommands(), ShortcutCommands(), CheckingCommands(),
                              AuditCommands(), LookingCommands(), StageCommands()})
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

} // namespace

void RunCommand(Player& player, Words line) {
    static const std::vector<Command> kCommands = AllCommands();
    // Comes before the matching, so that after a quit even a misspelt line reports the quit.
    if (App::IsQuitRequested())
        throw Failure("the game has quit");
    const auto [command, arguments] = MatchPhrase(kCommands, line, "command");
    command->run(player, arguments);
}
