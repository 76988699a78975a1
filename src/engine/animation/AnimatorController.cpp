/*
 * Builds the states, layers and channels of an animator from an element. Load starts with an empty
 * controller, while an animator's blueprint can run Read over a filled copy, so reading adds to
 * what is there or replaces it by name. The clips of all layers share one channel list.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/resources/Attributes.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace {

using Layer = AnimatorController::Layer;
using State = AnimatorController::State;

State ReadState(Attributes& in, Channels& channels) {
    State state;
    state.origin = in.Source().origin;
    state.clip = Clip::Read(in, {.target = "node", .picture = "sprite"}, channels);
    state.name = state.clip.name;
    // Without a "state" attribute the state is called after its clip, and ClipName then puts the
    // controller's name in front.
    state.hasOwnClipName = in.Read("state", state.name);
    in.Read("loop", state.loops);
    in.Read("trigger", state.trigger);
    in.Read("next", state.next);
    in.Read("fade", state.fade);
    return state;
}

void ReadStates(Attributes& in, Layer& layer, Channels& channels) {
    // Knows only the names of this one pass: a second "Enter" in the same element is reported, but
    // one that replaces an "Enter" from an earlier pass is not.
    std::set<std::string> names;
    in.ReadChildren("clip", [&](Attributes& clip) {
        State state = ReadState(clip, channels);
        if (!names.insert(state.name).second)
            clip.Report(fmt::format("there are two states \"{}\"", state.name));
        // Replacing in place keeps the order, so the entry state stays first.
        if (const auto earlier = std::ranges::find(layer.states, state.name, &State::name);
            earlier != layer.states.end())
            *earlier = std::move(state);
        else
            layer.states.push_back(std::move(state));
    });
    for (const State& state : layer.states)
        if (!state.next.empty() && !layer.Find(state.next))
            state.origin.Report(fmt::format("there is no state \"{}\" to come next", state.next));
}

} // namespace

const State* AnimatorController::Layer::Find(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? nullptr : &*found;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const ResourceFile& file) {
    const Element root = Element::Parse(file);
    auto controller = std::make_shared<AnimatorController>();
    // "ui/Dialog" gives "Dialog". Without a slash rfind returns npos, which plus 1 wraps to 0 and
    // keeps the whole path.
    controller->name = file.path.substr(file.path.rfind('/') + 1);
    Attributes in(root);
    controller->Read(in);
    return controller;
}

void AnimatorController::Read(Attributes& in) {
    in.Read("name", name);
    // Clips outside any layer element go to the first layer, so there has to be one; the member's
    // default provides it.
    ReadStates(in, layers.front(), channels);
    in.ReadChildren("layer", [this](Attributes& element) {
        std::string layerName;
        element.Require("name", layerName);
        const auto known = std::ranges::find(layers, layerName, &Layer::name);
        ReadStates(element, known != layers.end() ? *known : layers.emplace_back(Layer{layerName, {}}), channels);
    });
}

std::string AnimatorController::ClipName(const State& state) const {
    return state.hasOwnClipName ? state.clip.name : name + '_' + state.name;
}
