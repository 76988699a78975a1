#pragma once

#include "character/CharacterUi.h"
#include "framework/input/CustomButton.h"
#include "framework/input/UiEvent.h"
#include "framework/panels/UIPanel.h"

// What the calendar and the lucky wheel have in common: a figure who wears the outfit that can be won, a button that
// beckons until all of it has been, and two ways to close.
class DailyPanel : public GameFramework::UIPanel {
public:
    void OnCreated() override;
    void OnClose();

protected:
    // Opens the piece in the wardrobe. The source is a word for the analytics.
    static void GrantPiece(Row<DressUpTemplate> piece, const std::string& source);
    // An entry type that is no number is reported as 0, the menu.
    static void TrackEntry(const std::string& eventName, const std::string& entryType);
    static void SetBeckoning(Node& button, bool hasPrizesLeft);
    static void SayAllCollected();

    void DressPreview(const std::string& pieceKeys, const std::string& skinColorIndex);
    void CelebrateLastPrize();

private:
    Binding<GameFramework::UiEvent> ccbg_UiEvent{this, "bg"};
    Binding<GameFramework::CustomButton> ccclose_CustomButton{this, "close"};
    Binding<CharacterUi> ccCharacterUi_CharacterUi{this, "CharacterUi"};
    Binding<Node> ccframe{this, "frame"};
};
