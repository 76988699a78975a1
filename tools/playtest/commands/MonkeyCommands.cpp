/*
 * Turns two script lines into calls on a Monkey that lives only for its line.
 */
#include "playtest/commands/Commands.h"

#include "playtest/monkey/Monkey.h"

std::vector<Command> MonkeyCommands() {
    return {
        {"monkey COUNT", [](Player& player, Words arguments) { Monkey(player).Play(ReadCount(arguments[0])); }},
        {"monkey-home", [](Player& player, Words) { Monkey(player).GoHome(); }},
    };
}
