#include "playtest/commands/Commands.h"

#include "engine/core/LocalClock.h"

#include <cmath>

namespace {

void Skip(Player&, Words arguments) {
    LocalClock::Skip(std::llround(ReadSignedSeconds(arguments[0])));
}

} // namespace

std::vector<Command> PlayingCommands() {
    return {
        {"wait SECONDS", [](Player& player, Words arguments) { player.RunSeconds(ReadSeconds(arguments[0])); }},
        {"skip SECONDS", Skip},
        {"focus off", [](Player& player, Words) { player.SetFocus(false); }},
        {"focus on", [](Player& player, Words) { player.SetFocus(true); }},
        {"quit", [](Player& player, Words) { player.End(Ending::Quit); }},
        {"kill", [](Player& player, Words) { player.End(Ending::Kill); }},
    };
}
