#pragma once

#include "app/platform/ZelkApplicationImp.h"

// The application object. Creating it starts the game, and it is the platform's services for the rest of the run.
class GameApplication : public ZelkApplicationImp {
public:
    // Where the game goes after the splash. When it is empty the services start and the scene stays as it is.
    static inline std::string StartupScene = "MainScene";

    // Made on first use when the first scene has none.
    static GameApplication& Instance();
    // Lets the tables choose their strings by the player's own language, traditional Chinese included. The start calls
    // it before it makes the first scene, since a node of that scene may read a table before this object exists.
    static void ConnectTables();

    std::string projectCode() const override { return "058"; }

    void OnCreated() override;
    void OnAppFocus(bool hasFocus) override;

private:
    void ConnectFramework();
    void EnterGame();
    void GotoStartupScene();

    static inline Ref<GameApplication> _instance;
};
