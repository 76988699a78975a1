/*
 * Puts a box of test buttons on the root canvas and wires them to their actions. Apart from
 * closing, the actions are static and keep nothing in the box: they change state of the whole
 * application, such as the advert flag, the log reporter, the remote data and the coins. Their
 * effects therefore outlast the box, which goes away when its close button destroys the node.
 */
#include "hub/settings/CheatingBox.h"

#include "app/AdsManager.h"
#include "app/GameApplication.h"
#include "data/GlobalDefinition.h"
#include "data/variants/ABTestManager.h"
#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/render/canvas/Canvas.h"
#include "framework/core/GameMain.h"
#include "framework/utils/ZelkUtils.h"

#include <nlohmann/json.hpp>

using namespace GameFramework;

void CheatingBox::Create() {
    ZelkUtils::Instantiate("UI/Blueprints/CheatingBox", ZelkUtils::RootCanvas()->GetNode());
}

void CheatingBox::OnCreated() {
    ccclose_CustomButton->onClick += {this, &CheatingBox::OnClickClose};
    ccad_debugger_Button->onClick += &OnClickAdDebugger;
    ccad_skipto_Button->onClick += &OnClickAdSkipTo;
    cccrash_Button->onClick += &OnClickCrash;
    ccdebugLog_Button->onClick += &OnClickDebugLog;
    cclogView_Button->onClick += &OnClickLogView;
    ccbabyBorn_Button->onClick += &OnClickBabyBorn;
    ccaddcoin100_Button->onClick += &OnClickAddCoin100;
    ccaddgem100_Button->onClick += &OnClickAddGem100;
}

void CheatingBox::OnClickAdDebugger() {
    GameApplication::Instance().ShowAdDebugger();
}

void CheatingBox::OnClickAdSkipTo() {
    // The box can only turn this on; it has no button that turns it off.
    AdsManager::isDebugSkipToPassAds = true;
}

void CheatingBox::OnClickCrash() {
    // Thrown from inside the click handler and not caught here, so it takes the path of a real
    // uncaught error in a button.
    throw Failure("CheatingBox Crash");
}

void CheatingBox::OnClickDebugLog() {
    Log::Warning("CheatingBox LogWarning");
    Log::Error("CheatingBox LogError");
}

void CheatingBox::OnClickLogView() {
    GameMain::Instance().SetLogsReporter(true);
}

void CheatingBox::OnClickBabyBorn() {
    // Without remote data the click does nothing. Otherwise the key ends in the current test
    // variant: a Get() that prints as 2 sets "babyborn_2". The entry goes into the data that the
    // application holds, and nothing is saved here.
    if (const auto remote = GameApplication::Instance().GetRemoteOriginalJsonData())
        (*remote)[fmt::format("babyborn_{}", ABTestManager::Get())] = true;
}

void CheatingBox::OnClickAddCoin100() {
    constexpr int kCoins = 100;
    // "cheating" goes along as the source, which sets these coins apart from those the shop pays.
    GlobalDefinition::AddCoin(kCoins, "cheating");
}
