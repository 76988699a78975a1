#pragma once

#include "engine/animation/clips/Clip.h"

// The states and clips of an animator, from a file of their own or from within a blueprint (docs/animation.md).
struct AnimatorController {
    struct State {
        std::string name;
        Clip clip;
        // For a clip that is not called after the controller and the state.
        bool hasOwnClipName = false;
        bool loops = false;
        std::string trigger;
        std::string next;
        // The cross-fade into this state when a trigger or another state's end leads here.
        float fade = 0;
        Origin origin;
    };

    struct Layer {
        const State* Find(std::string_view stateName) const;

        std::string name;
        // The first is the entry state.
        std::vector<State> states;
    };

    static constexpr std::string_view kExtension = ".animator";
    static std::shared_ptr<AnimatorController> Load(const ResourceFile& file);

    // Adds the element's clips and layers. A state takes the place of an earlier one of its name.
    void Read(Attributes& in);

    std::string ClipName(const State& state) const;

    std::string name;
    std::vector<Layer> layers{{"Base Layer", {}}};
    Channels channels;
};
