/*
 * Brings the game up: it connects the tables, sounds, haptics and guide to the framework,
 * initializes the shared data, and then enters the startup scene. OnCreated does the setup and
 * hands EnterGame to the splash, or calls it directly when there is no active splash. EnterGame
 * logs in and goes on to the scene, with a notice in between if the saves cannot be reached. Later
 * changes of focus renew the reminders.
 */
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
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "framework/Hooks.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/SceneSystem.h"
#include "framework/sound/SampleSound2D.h"
#include "hub/common/ConfirmTipDialog.h"

using namespace GameFramework;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr const char* kNoticeTitle = "@5305";
constexpr const char* kSavesOutOfReachText = "@5208";

std::string TableLanguage(const std::string&) {
    const SystemLanguage language = App::Language();
    // Simplified Chinese is the one language whose table name is not simply its own name in lower
    // case.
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
    // The first caller creates the node if no blueprint or scene has done so. The dereference
    // below relies on OnCreated having set _instance by then.
    if (!_instance)
        Node::Create("")->Add<GameApplication>();
    return *_instance;
}

void GameApplication::ConnectTables() {
    ConfigManager::onLanguageConvert = TableLanguage;
}

void GameApplication::OnCreated() {
    // Set before anything else, so that code called during the setup finds this object through
    // Instance() and does not create a second one.
    _instance = this;
    ZelkApplicationImp::OnCreated();

    ConnectTables();
    Text::SetLanguage(App::Language());
    App::SetTargetFrameRate(kFramesPerSecond);
    ConnectFramework();
    GlobalDefinition::Initialize();
    Input::SetMultiTouch(false);
    RegisterLocalNotification();

    // Without a startup scene the services above are ready, but there is no splash, login or
    // change of scene.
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
    // The lambda puts off the first use of GuideSystem until the framework reports that its root
    // exists.
    Hooks::onRootCreated = [] { GuideSystem::Instance().Initialize(); };
    Hooks::onHapticTick = &TickHaptics;
}

void GameApplication::EnterGame() {
    Login();
    if (!Settings::IsOutOfReach()) {
        GotoStartupScene();
        return;
    }
    // All that she does now would be lost without a word, so she hears of it before she begins.
    const Ref<ConfirmTipDialog> notice = UIPanelManager::Instance().ShowUIPanel<ConfirmTipDialog>(
        "ConfirmTipDialog", {kNoticeTitle, kSavesOutOfReachText, ConfirmTipDialog::kNotice});
    // A notice has only its Close button, which answers as cancelling.
    notice->onCancel += {this, &GameApplication::GotoStartupScene};
}

void GameApplication::GotoStartupScene() {
    SceneSystem::Instance().GotoScene(StartupScene, nullptr, "LoadingSceneDefault");
}

void GameApplication::OnAppFocus(bool hasFocus) {
    // Clearing on both gain and loss of focus keeps the reminders from piling up: each departure
    // replaces the old set with three new ones, and a return removes them.
    ClearAllLocalNotifications();
    if (!hasFocus)
        AddCommonLocalNotifications(ReminderText("notify:nextday"), ReminderText("notify:thirdday"),
                                    ReminderText("notify:fourthday"));
}
