/*
 * Follows a table row to its target. SkipTo goes at once, or shows a dialog and goes when that
 * reports OK; Go then cuts the parameters at colons and chooses between panel and scene.
 */
#include "data/navigation/SkipToHelper.h"

#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/SceneSystem.h"
#include "hub/common/ConfirmTipDialog.h"

using namespace GameFramework;

namespace {

void OpenPanel(const SkipToTemplate& row, const std::vector<std::string>& parameters) {
    Args args;
    for (const std::string& parameter : parameters)
        args.Add(parameter);
    UIPanelManager::Instance().ShowUIPanel(row.Target, args);
}

void EnterScene(const SkipToTemplate& row, const std::vector<std::string>& parameters) {
    // A scene uses only the first parameter, as its loading panel, so a row without one fails
    // before the scene changes.
    if (parameters.empty())
        throw Failure("The way to \"{}\" names no loading panel", row.key);
    SceneSystem::Instance().GotoScene(row.Target, nullptr, parameters.front());
}

void Go(const SkipToTemplate& row) {
    const std::vector<std::string> parameters = Split(row.Parameters, ":");
    if (row.SkipType == SkipType::ShowUIPanel)
        OpenPanel(row, parameters);
    else
        EnterScene(row, parameters);
}

} // namespace

void SkipToHelper::SkipTo(Row<SkipToTemplate> skipToTemplate) {
    if (!skipToTemplate->ConfirmTip)
        return Go(*skipToTemplate);

    const Ref<ConfirmTipDialog> question = UIPanelManager::Instance().ShowUIPanel<ConfirmTipDialog>(
        "ConfirmTipDialog", {"@3001", skipToTemplate->ConfirmTip->key, ConfirmTipDialog::kOkOnly});
    // The row is captured by value because the answer comes after SkipTo has returned.
    question->onOk += [skipToTemplate] { Go(*skipToTemplate); };
}
