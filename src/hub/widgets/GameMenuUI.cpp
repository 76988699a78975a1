#include "hub/widgets/GameMenuUI.h"

#include "data/GlobalDefinition.h"

void GameMenuUI::PreShow(const GameFramework::Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccReturn_CustomButton->onClick = {this, &GameMenuUI::OnClickReturn};
}

void GameMenuUI::OnClickReturn() {
    // A copy, since the action may put another in its place.
    const Callback action = onClickReturn;
    action();
}
