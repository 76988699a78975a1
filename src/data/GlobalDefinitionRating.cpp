// The prompt that asks for a rating in the store.

#include "data/GlobalDefinition.h"

#include "app/GameApplication.h"
#include "data/storage/Stored.h"
#include "data/variants/DifferenceManager.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/storage/Settings.h"
#include "framework/core/DateTimeManager.h"
#include "framework/panels/UIPanelManager.h"
#include "hub/common/ConfirmTipDialog.h"

using namespace GameFramework;

namespace {

constexpr const char* kRateTimeDayKey = "RateTimeDay";
// Over the panel whose happy moment brought the prompt up.
constexpr int kPromptSortingOrder = 200;

Ref<ConfirmTipDialog> ShowPrompt() {
    Log::Info("<color=#FFFF00>Show Rate Dialog</color>");
    const Ref<ConfirmTipDialog> dialog = UIPanelManager::Instance().ShowUIPanel<ConfirmTipDialog>(
        "ConfirmTipDialog", {"@3001", "@4027", ConfirmTipDialog::kOkOnly});
    dialog->Canvas()->SetOverrideSorting(true);
    dialog->Canvas()->SetSortingOrder(kPromptSortingOrder);
    return dialog;
}

} // namespace

int GlobalDefinition::RateTimeDay() {
    return Settings::GetInt(kRateTimeDayKey);
}

void GlobalDefinition::SetRateTimeDay(int day) {
    StoreInt(kRateTimeDayKey, day);
}

void GlobalDefinition::ShowRateDialog(Handler<void(bool)> callBack) {
    // Every way out of the prompt goes through this one function. It sets the flag before it calls
    // back, so a callback that changes the scene at once already finds its advert spared.
    const auto answer = [callBack](bool isAccepted) {
        IsShowRateDialog = isAccepted;
        callBack(isAccepted);
    };
    // The comparison also covers a clock that was set back: with day 20 stored and today being day
    // 18, the prompt stays away until day 21.
    if (!DifferenceManager::showRateDialog() || RateTimeDay() >= DateTimeManager::nowDay())
        return answer(false);

    const Ref<ConfirmTipDialog> dialog = ShowPrompt();
    dialog->onOk += [answer] {
        GameApplication::Instance().RateByUrl();
        SetRateTimeDay(DateTimeManager::nowDay());
        answer(true);
    };
    dialog->onCancel += [answer] {
        // Declining wipes the stored day, so the prompt is not held back for the rest of today. On
        // day 120, for example, 0 >= 120 is false and the next call shows it again.
        SetRateTimeDay(0);
        answer(false);
    };
}
