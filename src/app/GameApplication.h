#pragma once

#include "app/platform/ZelkApplicationImp.h"

// The application object. Creating it starts the game, and it is the platform's services for the rest of the run.
class GameApplication : public ZelkApplicationImp {
public:
    // Where the game goes after the splash. When it is empty the services start and the scene stays as it is.
    static inline std::string StartupScene = "MainScene";

    // Made on first use when the first scene has none.
    static GameApplication& Instance();

    std::string projectCode() const override { return "058"; }

    void OnCreated() override;
    void OnAppFocus(bool hasFocus) override;

private:
    void ConnectFramework();
    void EnterGame();
    void GotoStartupScene();

    static inline Ref<GameApplication> _instance;
};
