#pragma once

// The commands of a script. Each file of this folder keeps a table of those that belong together.

#include "playtest/Player.h"
#include "playtest/script/Phrase.h"

struct Command {
    Phrase phrase;
    // Throws a Failure that says what was found instead when the line does not hold.
    void (*run)(Player& player, Words arguments);
};

std::vector<Command> PlayingCommands();
std::vector<Command> MonkeyCommands();
std::vector<Command> ShortcutCommands();
std::vector<Command> CheckingCommands();
std::vector<Command> AuditCommands();
std::vector<Command> LookingCommands();
std::vector<Command> StageCommands();

void RunCommand(Player& player, Words line);
