// For trying one blueprint by itself: a stage in front of the game, and ways to set its actor in motion.

#include "playtest/commands/Commands.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/render/canvas/CanvasScaler.h"
#include "engine/render/graphics/Image.h"
#include "engine/resources/Values.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "playtest/nodes/NodePath.h"

#include <limits>

namespace {

// BuildStage finds the earlier stage by this name, so the root it creates must bear the same one.
constexpr std::string_view kStageName = "PlaytestStage";
// Dim enough for white sparkles to show, and light enough for dark outlines.
constexpr Color kUsualBackdrop{0.55f, 0.66f, 0.76f};

// Fills the stage with one colour. The lowest possible sorting order keeps it behind whatever the
// actor draws.
void AddBackdrop(Node& stage, const Color& color) {
    const Ref<Node> node = Node::Create("PlaytestBackdrop", stage);
    node->Stretch();
    const Ref<Image> image = node->Add<Image>();
    image->SetColor(color);
    image->SetSortingOrder(std::numeric_limits<int>::min());
}

// A camera of its own puts the stage in front of the game and leaves the actor's sorting orders as they are.
Ref<Node> BuildStage(const Color& backdrop) {
    // The root outlives scene changes, so an earlier stage would otherwise stay and draw along
    // with the new one.
    if (const Ref<Node> earlier = World::FindActive(kStageName))
        earlier->DestroyNow();
    const Ref<Node> root = Node::Create(std::string(kStageName));
    root->KeepAcrossScenes();
    const Ref<Camera> camera = root->Add<Camera>();
    // DrawingRank compares camera depth before sorting order, so the greatest depth also makes
    // paths prefer the actor to a node of the same name in the game.
    camera->SetDepth(std::numeric_limits<int>::max());

    const Ref<Node> stage = Node::Create("PlaytestCanvas", root);
    stage->Add<Canvas>()->SetCamera(camera);
    stage->Add<CanvasScaler>();
    AddBackdrop(*stage, backdrop);
    return stage;
}

void Show(Player& player, Words arguments) {
    Color backdrop = kUsualBackdrop;
    // Reading the colour before BuildStage means that a wrong one fails while the earlier stage
    // still stands.
    if (arguments.size() > 1 && !ParseValue(arguments[1], backdrop))
        throw Failure("\"{}\" is not a colour", arguments[1]);
    const Ref<Node> actor = Blueprint::Instantiate(arguments[0], BuildStage(backdrop));
    if (!actor)
        throw Failure("the blueprint cannot be shown");
    actor->SetActive(true);
    player.RunFrame();
}

// Fails unless the path leads to a shown node with a T on or below it, so callers may use the
// result unchecked. The kind serves only the message.
template <class T>
Ref<T> BehaviourAt(std::string_view path, std::string_view kind) {
    const Ref<Node> node = NodeAt(path);
    const Ref<T> behaviour = node->GetBelow<T>();
    if (!behaviour)
        throw Failure("there is no {} on or below {}", kind, node->Path());
    return behaviour;
}

Ref<SkeletonGraphic> SkeletonAt(std::string_view path) {
    return BehaviourAt<SkeletonGraphic>(path, "skeleton");
}

Ref<Animator> AnimatorAt(std::string_view path) {
    return BehaviourAt<Animator>(path, "animator");
}

// As a template parameter, the flag gives two functions of the signature the table needs, from one
// body.
template <bool kLoops>
void PlayAnimation(Player&, Words arguments) {
    SkeletonAt(arguments[0])->SetAnimation(0, arguments[1], kLoops);
}

} // namespace

// The usage text also sets how many arguments a handler gets: "play PATH ANIMATION" takes exactly
// two, so its handler indexes both unchecked, while Show must ask whether the bracketed one came.
std::vector<Command> StageCommands() {
    return {
        {"show BLUEPRINT [COLOR]", Show},
        {"play PATH ANIMATION", PlayAnimation<false>},
        {"loop PATH ANIMATION", PlayAnimation<true>},
        {"skin PATH SKIN", [](Player&, Words arguments) { SkeletonAt(arguments[0])->SetSkin(arguments[1]); }},
        {"trigger PATH TRIGGER", [](Player&, Words arguments) { AnimatorAt(arguments[0])->SetTrigger(arguments[1]); }},
        {"state PATH STATE", [](Player&, Words arguments) { AnimatorAt(arguments[0])->Play(arguments[1]); }},
    };
}
