/*
 * Plays the game for a script: touches go through a Finger, the passing of time through the player
 * and the time of day through LocalClock. A place to touch is one word, read as a point in
 * fractions of the window if it can be, and otherwise as the path of a node. Taps may wait for
 * their node, while drags take it as it stands.
 */
#include "playtest/commands/Commands.h"

#include "engine/core/Screen.h"
#include "engine/core/timing/LocalClock.h"
#include "engine/input/HitTest.h"
#include "engine/platform/App.h"
#include "framework/sound/SampleSound2D.h"
#include "playtest/nodes/NodePath.h"
#include "playtest/touch/Aim.h"
#include "playtest/touch/Finger.h"

#include <cmath>

namespace {

constexpr double kTapPatienceSeconds = 15;
constexpr double kTryTapPatienceSeconds = 2;
constexpr double kUsualDragSeconds = 0.5;

// None when the word is not "X,Y", and so is a path.
std::optional<Vec2> ReadScreenPoint(std::string_view word) {
    const std::size_t comma = word.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    // A path may hold a comma too, so both sides have to be numbers: "0.5,0.5" is the middle of
    // the window, while "Shop,2" goes on to be a path.
    const auto x = ParseNumber<float>(word.substr(0, comma));
    const auto y = ParseNumber<float>(word.substr(comma + 1));
    // A finite sum proves both parts finite, since an infinity or a NaN in either would carry over
    // into it.
    if (!x || !y || !std::isfinite(*x + *y))
        return std::nullopt;
    return Screen::FromWindowFraction({*x, *y});
}

Vec2 PointOrCentre(std::string_view word) {
    const std::optional<Vec2> point = ReadScreenPoint(word);
    // With no player at hand to run the game on, the node has to be there already.
    return point ? *point : HitTest::CentreOf(*NodeAt(word));
}

Aim AimAtWord(Player& player, std::string_view word, double patienceSeconds) {
    const std::optional<Vec2> point = ReadScreenPoint(word);
    // A point is taken as it is, without waiting and without a look at what lies there.
    return point ? Aim{point} : AimAt(player, word, patienceSeconds);
}

void Tap(Player& player, Words arguments) {
    const Aim aim = AimAtWord(player, arguments[0], kTapPatienceSeconds);
    if (!aim.point)
        throw Failure("{}", aim.trouble);
    Finger(player).Tap(*aim.point);
}

void TryTap(Player& player, Words arguments) {
    // A miss is passed over in silence, after a much shorter wait than Tap's, so a script can tap
    // what may or may not come up.
    if (const Aim aim = AimAtWord(player, arguments[0], kTryTapPatienceSeconds); aim.point)
        Finger(player).Tap(*aim.point);
}

void Drag(Player& player, Words arguments) {
    const double seconds = arguments.size() > 2 ? ReadSeconds(arguments[2]) : kUsualDragSeconds;
    // Both ends are worked out before the finger goes down, so a node that moves during the drag
    // is not followed.
    Finger(player).Drag(PointOrCentre(arguments[0]), PointOrCentre(arguments[1]), seconds);
}

void Skip(Player&, Words arguments) {
    // Rounded to whole seconds, halves away from zero: 1.5 skips 2, -1.5 skips -2 and 0.4 skips 0.
    LocalClock::Skip(std::llround(ReadSignedSeconds(arguments[0])));
}

// As when someone deletes it while she plays. The game only notices at its next save or read.
void DeleteData(Player&, Words) {
    std::error_code error;
    // remove_all returns the largest value of its type on an error, which is what -1 converts to.
    // A folder that is not there counts as 0 removed and is no failure.
    if (std::filesystem::remove_all(App::DataFolder(), error) == static_cast<std::uintmax_t>(-1))
        throw Failure("Cannot delete {}: {}", App::DataFolder().string(), error.message());
}

} // namespace

std::vector<Command> PlayingCommands() {
    return {
        {"wait SECONDS", [](Player& player, Words arguments) { player.RunSeconds(ReadSeconds(arguments[0])); }},
        {"skip SECONDS", Skip},
        {"clock TIME", [](Player&, Words arguments) { LocalClock::Set(ReadTime(arguments[0])); }},
        {"tap POINT", Tap},
        {"try-tap PATH", TryTap},
        {"drag POINT POINT [SECONDS]", Drag},
        {"back", [](Player& player, Words) { Finger(player).PressBackKey(); }},
        {"focus off", [](Player& player, Words) { player.SetFocus(false); }},
        {"focus on", [](Player& player, Words) { player.SetFocus(true); }},
        {"minimise SECONDS", [](Player& player, Words arguments) { player.Minimise(ReadSeconds(arguments[0])); }},
        {"sound on", [](Player& player, Words) { player.Listen(); }},
        {"sound KEY", [](Player&, Words arguments) { GameFramework::SampleSound2D::PlayEffect(arguments[0]); }},
        {"quit", [](Player& player, Words) { player.End(Ending::Quit); }},
        {"kill", [](Player& player, Words) { player.End(Ending::Kill); }},
        {"delete-data", DeleteData},
    };
}
