/*
 * Plays the states of a controller on a node and the nodes below it. Animate turns waiting
 * triggers into state changes, moves each layer's clip player on, and lets ShowPose merge the
 * layers into one pose for the channels. Event handlers can change a state in the middle of this,
 * so the steps check again what is running. Layers keep pointers to states inside the controller,
 * which must therefore stay unchanged once Begin has run.
 */
#include "engine/animation/Animator.h"

#include "engine/core/errors/Log.h"
#include "engine/core/timing/Time.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"

#include <algorithm>

void Animator::Read(Attributes& in) {
    std::shared_ptr<AnimatorController> controller;
    in.Read("controller", controller);
    if (!controller || in.Has("name") || !in.Source().children.empty()) {
        // The file's controller is shared, so what this blueprint adds goes into a copy.
        controller = std::make_shared<AnimatorController>(controller ? *controller : AnimatorController());
        // Set before the controller reads the element, so that a name given there still wins. On a
        // node "Dialog" the clip of the state "Enter" is then by default called "Dialog_Enter".
        if (controller->name.empty())
            controller->name = GetNode().Name();
        controller->Read(in);
    }
    mController = std::move(controller);
    mPace.Read(in);
    if (in.Read("entry", mEntry) && !HasState(mEntry))
        in.Report(fmt::format("there is no state \"{}\" to start in", mEntry));
}

// Tries every track on a short-lived NodeChannel, so that a target that cannot be moved is
// reported at the track's place in the file.
void Animator::Check(const Attributes&) {
    for (const AnimatorController::Layer& layer : mController->layers) {
        for (const State& state : layer.states) {
            state.clip.CheckEvents(GetNode());
            for (const Clip::Track& track : state.clip.tracks)
                if (const auto fault = NodeChannel(GetNode(), mController->channels.list[track.channel]).Fault())
                    track.origin.Report(*fault);
        }
    }
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const std::optional<Place> place = Locate(state);
    if (!place)
        return Log::Error("The animator of {} has no state \"{}\"", GetNode().Path(), state);
    // Begin comes first: otherwise it would run when the animator is next enabled and put the
    // entry states over the one chosen here.
    Begin();
    Enter(mLayers[place->layer], *place->state, seconds);
    ShowPose();
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!HasTrigger(trigger))
        return Log::Error("The animator of {} has no trigger \"{}\"", GetNode().Path(), trigger);
    // Keeps the trigger in the queue only once, however often it is set before the next frame.
    ResetTrigger(trigger);
    mTriggers.emplace_back(trigger);
}

bool Animator::HasTrigger(std::string_view trigger) const {
    // An empty name would match each state that has no trigger.
    return !trigger.empty() && std::ranges::any_of(mController->layers, [&](const AnimatorController::Layer& layer) {
        return std::ranges::find(layer.states, trigger, &State::trigger) != layer.states.end();
    });
}

float Animator::ClipLength(std::string_view clipName) const {
    for (const AnimatorController::Layer& layer : mController->layers)
        for (const State& state : layer.states)
            if (mController->ClipName(state) == clipName)
                return state.clip.length;
    return 0;
}

bool Animator::IsInTransition(int layer) const {
    return LayerAt(layer) && LayerAt(layer)->player.IsFading();
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const Layer* found = LayerAt(layer);
    return found ? Describe(layer, IsInTransition(layer) ? found->stateLeft : found->state) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    return Describe(layer, IsInTransition(layer) ? LayerAt(layer)->state : nullptr);
}

void Animator::OnEnabled() {
    Begin();
    ShowPose();
}

// Layers and channels are kept; clearing mHasBegun is enough to make the next Begin enter the
// first states again.
void Animator::OnDisabled() {
    mHasBegun = false;
    mTriggers.clear();
}

void Animator::Animate() {
    // Read before FollowTriggers empties the queue. In the same way each layer is asked before it
    // advances, because a clip that ends in this frame still has its last pose to show.
    bool isMoving = !mTriggers.empty();
    FollowTriggers();
    for (Layer& layer : mLayers) {
        isMoving |= layer.player.IsMoving();
        Advance(layer, Time::Delta() * mPace.speed);
    }
    if (isMoving && IsRunning())
        ShowPose();
}

std::optional<Animator::Place> Animator::Locate(std::string_view path) const {
    for (std::size_t i = 0; i < mController->layers.size(); ++i) {
        const AnimatorController::Layer& layer = mController->layers[i];
        // "Base Layer.Enter" loses its first 11 characters and is sought as "Enter" in that layer.
        // A name without a layer goes to the first layer that has it.
        const bool namesLayer = path.starts_with(layer.name + '.');
        if (const State* state = layer.Find(namesLayer ? path.substr(layer.name.size() + 1) : path))
            return Place{i, state};
    }
    return std::nullopt;
}

const Animator::Layer* Animator::LayerAt(int index) const {
    return index >= 0 && index < std::ssize(mLayers) ? &mLayers[index] : nullptr;
}

AnimatorStateInfo Animator::Describe(int layer, const State* state) const {
    if (!state)
        return {};
    const std::string path = mController->layers[layer].name + '.' + state->name;
    const auto hash = static_cast<int>(StringHash()(path) % std::numeric_limits<int>::max());
    return {state->name, path, hash, state->clip.length, state->loops};
}

void Animator::Begin() {
    if (std::exchange(mHasBegun, true))
        return;
    // Built once and then kept. mChannels has the order of the controller's list, so a track's
    // channel number is an index into both.
    if (mLayers.empty()) {
        mLayers.resize(mController->layers.size());
        for (const Channel& channel : mController->channels.list)
            mChannels.emplace_back(GetNode(), channel);
        mPose.resize(mChannels.size());
    }
    for (std::size_t i = 0; i < mLayers.size(); ++i)
        if (const std::vector<State>& states = mController->layers[i].states; !states.empty())
            Enter(mLayers[i], states.front(), 0);
    if (const std::optional<Place> entry = Locate(mEntry))
        Enter(mLayers[entry->layer], *entry->state, 0);
}

void Animator::Enter(Layer& layer, const State& state, float fadeSeconds) {
    layer.stateLeft = std::exchange(layer.state, &state);
    layer.player.Start(state.clip, state.loops, fadeSeconds, mPace.PickPhase());
    // Something else may have moved the node since the last write, and a value equal to the last
    // one would then be skipped.
    for (const Clip::Track& track : state.clip.tracks)
        mChannels[track.channel].Refresh();
}

void Animator::FollowTriggers() {
    // The queue is emptied first, so a trigger that an event handler sets later in the frame waits
    // for the next one. If several states of a layer share a trigger, the last of them stays.
    for (const std::string& trigger : std::exchange(mTriggers, {}))
        for (std::size_t i = 0; i < mLayers.size(); ++i)
            for (const State& state : mController->layers[i].states)
                if (state.trigger == trigger && !(state.loops && mLayers[i].state == &state))
                    Enter(mLayers[i], state, state.fade);
}

void Animator::Advance(Layer& layer, float seconds) {
    while (IsRunning()) {
        const std::optional<ClipPlayer::Stop> stop = layer.player.Advance(seconds);
        if (!stop)
            return;
        const unsigned startCount = layer.player.StartCount();
        if (stop->event) {
            // Lets the handler find the nodes as they are at the moment of the event, not as the
            // last frame left them.
            ShowPose();
            GetNode().Send(stop->event->call, stop->event->argument);
            // A state that the handler has chosen starts with the next frame's time.
            if (layer.player.StartCount() != startCount)
                return;
        } else if (const State* next = mController->layers[&layer - mLayers.data()].Find(layer.state->next)) {
            // Writes the end of the old clip before the player starts the next one.
            ShowPose();
            Enter(layer, *next, next->fade);
            // States without a length that lead to one another would never use the frame up.
            if (next->clip.length == 0)
                return;
        }
    }
}

void Animator::ShowPose() {
    // A channel that no layer keys keeps this value and the false mark, which tells Show to let go
    // of the node.
    for (std::size_t i = 0; i < mChannels.size(); ++i)
        mPose[i] = {mChannels[i].Rest(), false};
    for (Layer& layer : mLayers)
        layer.player.Apply(mController->channels, mPose);
    // Switching a node on or off runs its behaviours, which may destroy this one.
    const Ref<Animator> self = this;
    for (std::size_t i = 0; self && i < mChannels.size(); ++i)
        mChannels[i].Show(mPose[i], mController->channels);
}
