#pragma once

#include "Game.h"
#include "app/GameApplication.h"
#include "app/promo/MoreGameManager.h"
#include "engine/java/JavaClass.h"
#include "support/EngineTest.h"

#include <cstdlib>

// The started game, without a scene, on a real Java machine that runs the host of java/.
class HostTest : public EngineTest {
protected:
    HostTest() {
        // The machine then ends the test at any misuse of JNI.
        setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", 1);
        mHost = JavaClass("com.pellworth.TestHost");
        mHost.Call("reset");
        RegisterGameBehaviours();
        ZelkApplication::appServer.clear();
        MoreGameManager::c_UrlHost.clear();
        GameApplication::StartupScene.clear();
    }

    void SetUp() override {
        mApp = &GameApplication::Instance();
        RunFrames();
        TakeCalls();
    }

    // Such as "ShowBanner(true, 'Banner') HideBanner()".
    std::string TakeCalls() { return mHost.AskText("takeCalls"); }
    void Answer(const std::string& method, const std::optional<std::string>& answer) {
        mHost.Call("answer", {method, answer});
    }
    void FailIn(const std::string& method) { mHost.Call("failIn", {method}); }
    // From another Java thread. A frame follows.
    void Send(const std::string& callback, const std::optional<std::string>& argument = std::nullopt) {
        mHost.Call("send", {"callback_" + callback, argument});
        RunFrames();
    }

    JavaClass mHost;
    Ref<GameApplication> mApp;
};
