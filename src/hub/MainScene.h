#pragma once

#include "framework/scenes/SceneBase.h"

// The meadow that the game starts in.
class MainScene : public GameFramework::SceneBase {
public:
    void OnFirstFrame() override;
};
