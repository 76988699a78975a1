/*
 * Answers a script's questions about the game: Examine picks the row of kConditions that fits the
 * words and calls its function with the arguments. The functions look once and do not wait, so a
 * caller that wants to wait has to ask again.
 */
#include "playtest/commands/Conditions.h"

#include "engine/platform/App.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "framework/scenes/SceneSystem.h"
#include "playtest/nodes/NodePath.h"
#include "playtest/nodes/NodeText.h"
#include "playtest/script/Phrase.h"

namespace {

Finding SceneIs(Words arguments) {
    // Loading is ruled out before the name is compared, so a scene whose name already fits does
    // not hold until its loading panel has gone.
    const auto& scenes = GameFramework::SceneSystem::Instance();
    if (Scenes::IsLoading() || scenes.IsLoading())
        return {false, "a scene is loading"};
    if (scenes.IsLoadingPanelShown())
        return {false, "the loading panel is shown"};
    return {Scenes::Current() == arguments[0], "the scene is " + Scenes::Current()};
}

Finding NodeIsShown(Words arguments) {
    const PathEnd end = FollowPath(arguments[0]);
    return end.node ? Finding{true, end.node->Path() + " is shown"} : Finding{false, end.trouble};
}

Finding NodeIsGone(Words arguments) {
    const Finding shown = NodeIsShown(arguments);
    // The text is kept while the answer is turned round: a node that is still there gives "... is
    // shown", just what a failed gone has to report.
    return {!shown.holds, shown.found};
}

Finding TextIs(Words arguments) {
    const PathEnd end = FollowPath(arguments[0]);
    if (!end.node)
        return {false, end.trouble};
    const std::optional<std::string> text = TextOf(*end.node);
    if (!text)
        return {false, end.node->Path() + " has no text"};
    return {text == arguments[1], fmt::format("the text is \"{}\"", *text)};
}

Finding SettingIs(Words arguments) {
    // Compared in the one-line form that the print commands show, not as stored.
    const std::string value = OnOneLine(Settings::GetString(arguments[0]));
    return {value == arguments[1], fmt::format("the setting is \"{}\"", value)};
}

Finding FileExists(Words arguments) {
    // Joining an absolute path would replace the data folder instead of extending it, so
    // relative_path drops the root: "/a/b" is looked for as a/b below the folder.
    const std::filesystem::path file = App::DataFolder() / std::filesystem::path(arguments[0]).relative_path();
    return {std::filesystem::exists(file), "there is no file " + file.string()};
}

struct Condition {
    Phrase phrase;
    Finding (*examine)(Words arguments);
};

const Condition kConditions[] = {
    {"scene NAME", SceneIs},    {"shown PATH", NodeIsShown},      {"gone PATH", NodeIsGone},
    {"text PATH TEXT", TextIs}, {"setting KEY VALUE", SettingIs}, {"file NAME", FileExists},
};

} // namespace

Finding Examine(Words condition) {
    const auto [row, arguments] = MatchPhrase(kConditions, condition, "condition");
    return row->examine(arguments);
}
