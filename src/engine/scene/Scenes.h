#pragma once

#include "engine/core/objects/Delegate.h"

#include <string>
#include <string_view>

// Single replaces every root that is not kept across scenes; Additive leaves them.
enum class SceneMode { Single, Additive };

// Changes the scene. A scene is the blueprint "Scenes/" followed by its name.
class Scenes {
public:
    // Raised when the new scene's behaviours have been created, before their first frame.
    static inline Delegate<void(const std::string& name)> onLoaded;
    // Raised with the new scene's name once it has been read, just before the old one is taken down: what belongs to
    // the old scene can go with it in the same step, so that it never runs without it.
    static inline Delegate<void(const std::string& name)> onLeaving;

    // There is such a scene, and it can be read.
    static bool Exists(std::string_view name);
    // The name of the scene that was last loaded with Single.
    static const std::string& Current();

    // Reads the scene in one frame, takes the old one down in the next and builds the new one in the third. A scene
    // that is missing or broken is a logged error and leaves everything as it is. Loads take their turns.
    static void Load(std::string name, SceneMode mode = SceneMode::Single);
    static bool IsLoading();
    // All at once, for the first scene. Answers whether it could be loaded.
    static bool LoadNow(const std::string& name);

    // The engine's own calls.
    static void ContinueLoading();
    static void Reset();
};
