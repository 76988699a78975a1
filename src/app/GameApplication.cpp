#include "app/GameApplication.h"

#include "app/Sound2DKey2AudioProxy.h"
#include "app/splash/SplashNode.h"
#include "data/GlobalDefinition.h"
#include "data/guide/GuideSystem.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/TextTables.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "framework/Hooks.h"
#include "framework/scenes/SceneSystem.h"
#include "framework/sound/SampleSound2D.h"

using namespace GameFramework;

namespace {

constexpr int kFramesPerSecond = 60;

std::string TableLanguage(const std::string&) {
    const SystemLanguage language = App::Language();
    return language == SystemLanguage::ChineseSimplified ? "chinese" : ToLowerAscii(LanguageName(language));
}

std::string ReminderText(std::string_view key) {
    return MessageTemplate::Tem(key)->text->text;
}

void TickHaptics(HapticStrength strength) {
    using enum ZelkApplication::TapticImpactType;
    GameApplication::Instance().TapticImpact(strength == HapticStrength::Light ? Light : Medium);
}

} // namespace

GameApplication& GameApplication::Instance() {
    if (!_instance)
        Node::Create("")->Add<GameApplication>();
    return *_instance;
}

void GameApplication::ConnectTables() {
    ConfigManager::onLanguageConvert = TableLanguage;
}

void GameApplication::OnCreated() {
    _instance = this;
    ZelkApplicationImp::OnCreated();

    ConnectTables();
    Text::SetLanguage(App::Language());
    App::SetTargetFrameRate(kFramesPerSecond);
    ConnectFramework();
    GlobalDefinition::Initialize();
    Input::SetMultiTouch(false);
    RegisterLocalNotification();

    if (StartupScene.empty())
        return;
    if (const Ref<Node> splash = World::FindActive("SplashNode"))
        splash->Get<SplashNode>()->Show({this, &GameApplication::EnterGame});
    else
        EnterGame();
}

void GameApplication::ConnectFramework() {
    SampleSound2D::OnKey2Audio = &Sound2DKey2AudioProxy::OnKey2Audio;
    SampleSound2D::OnKey2AudioNoParam = &Sound2DKey2AudioProxy::OnKey2AudioNoParam;
    Hooks::onRootCreated = [] { GuideSystem::Instance().Initialize(); };
    Hooks::onHapticTick = &TickHaptics;
}

void GameApplication::EnterGame() {
    Login();
    SceneSystem::Instance().GotoScene(StartupScene, nullptr, "LoadingSceneDefault");
}

void GameApplication::OnAppFocus(bool hasFocus) {
    ClearAllLocalNotifications();
    if (!hasFocus)
        AddCommonLocalNotifications(ReminderText("notify:nextday"), ReminderText("notify:thirdday"),
                                    ReminderText("notify:fourthday"));
}
