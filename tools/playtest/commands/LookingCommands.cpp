/*
 * Lets a script look at the game: its lines print to standard output through Print, or take
 * pictures that WritePicture puts into PNG files. What goes wrong, such as a node without text or
 * a file that cannot be written, ends in a Failure instead of a printed line, so the output holds
 * answers alone.
 */
#include "playtest/commands/Commands.h"

#include "engine/render/pictures/Png.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "playtest/Census.h"
#include "playtest/Strip.h"
#include "playtest/nodes/NodePath.h"
#include "playtest/nodes/NodeText.h"

#include <iostream>

namespace {

// At once, since whoever feeds the script may be waiting for the answer, and `kill` flushes nothing.
void Print(std::string_view line) {
    std::cout << line << std::endl;
}

void PrintText(Player&, Words arguments) {
    const Ref<Node> node = NodeAt(arguments[0]);
    const std::optional<std::string> text = TextOf(*node);
    // Only a missing text fails. One that is there but empty prints an empty line.
    if (!text)
        throw Failure("{} has no text", node->Path());
    Print(*text);
}

void PrintTree(Player&, Words arguments) {
    const auto print = [](Node& top) { std::ranges::for_each(DescribeTree(top), Print); };
    if (!arguments.empty())
        return print(*NodeAt(arguments[0]));
    for (const auto& root : World::Roots())
        print(*root);
}

void PrintCount(Player&, Words arguments) {
    Print(std::to_string(ActiveChildren(*NodeAt(arguments[0])).size()));
}

// As --set takes them.
void PrintSettings(Player&, Words) {
    for (const std::string& key : Settings::Keys())
        Print(fmt::format("{}={}", key, OnOneLine(Settings::GetString(key))));
}

void WritePicture(const Bitmap& picture, const std::filesystem::path& file) {
    // A bare name such as shot.png has an empty parent path, which create_directories may refuse.
    // Made absolute first, its parent is the working folder, which exists and is left as it is.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!Png::Write(picture, file))
        throw Failure("{} cannot be written", file.string());
}

void WriteStrip(Player& player, Words arguments) {
    // The subject is looked up before the film starts, so it has to be there at the first picture.
    // Without a PATH it is null and the pictures stay whole.
    const Ref<Node> subject = arguments.size() > 3 ? NodeAt(arguments[3]) : nullptr;
    // The file comes first in the script's line but is written last, once the game has run on for
    // all the seconds of the strip.
    WritePicture(FilmStrip(player, ReadCount(arguments[1]), ReadSeconds(arguments[2]), subject), arguments[0]);
}

} // namespace

// The lambdas must not capture anything, since Command keeps a plain function pointer. "draw once"
// takes the same picture as "shot" and drops it.
std::vector<Command> LookingCommands() {
    return {
        {"print scene", [](Player&, Words) { Print(Scenes::Current()); }},
        {"print setting KEY", [](Player&, Words arguments) { Print(OnOneLine(Settings::GetString(arguments[0]))); }},
        {"print settings", PrintSettings},
        {"print text PATH", PrintText},
        {"print count PATH", PrintCount},
        {"print tree [PATH]", PrintTree},
        {"draw off", [](Player& player, Words) { player.SetDrawsEveryFrame(false); }},
        {"draw on", [](Player& player, Words) { player.SetDrawsEveryFrame(true); }},
        {"print tally", [](Player& player, Words) { std::ranges::for_each(player.MonkeyTally().Lines(), Print); }},
        {"print census", [](Player&, Words) { Print(TakeCensus()); }},
        {"stats", [](Player& player, Words) { Print(player.Stats().TakeReport(World::NodeCount())); }},
        {"draw once", [](Player& player, Words) { player.Picture(); }},
        {"shot FILE", [](Player& player, Words arguments) { WritePicture(player.Picture(), arguments[0]); }},
        {"strip FILE FRAMES SECONDS [PATH]", WriteStrip},
    };
}
