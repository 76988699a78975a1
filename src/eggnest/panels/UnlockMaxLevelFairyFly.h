#pragma once

#include "character/CharacterUi.h"
#include "framework/panels/UIPanel.h"

// Lets a new fairy fly into the fairy book, and closes by itself. Its arguments are her row and the node that she flies
// to. The first flight is followed by the request for a rating, every later one by an advert.
class UnlockMaxLevelFairyFly : public GameFramework::UIPanel {
public:
    Callback onHide;

    void PreShow(const GameFramework::Args& args) override;
    void OnShow(const GameFramework::Args&) override;
    void OnHide() override;

private:
    Ref<Node> mTargetTransform;

    Binding<Node> ccFairyRoot{this, "FairyRoot"};
    Binding<CharacterUi> ccCharacterUi_CharacterUi{this, "CharacterUi"};
};
