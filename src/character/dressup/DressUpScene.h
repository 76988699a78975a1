#pragma once

#include "character/CharacterUi.h"
#include "framework/core/Args.h"
#include "framework/input/UiEvent.h"
#include "framework/scenes/SceneBase.h"

class DressUpContainer;
class DressUpMenuUI;

// The wardrobe, where the player changes the heroine's outfit and skin. Only the return button saves them.
class DressUpScene : public GameFramework::SceneBase {
public:
    void OnCreated() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppQuit() override;
    void OnDestroyed() override;

private:
    void Init();
    void SetUpPanel();
    void SetUpSkinToggles();
    void OfferShop();
    void OnStartDressUp();
    void WearPaintedDress();

    void OnClickArrow(bool isForce, bool isIn);
    void RaisePanel();
    void OnDressUpClick(Row<DressUpTemplate> piece, bool isSelected);
    void OnClickRevert();
    void onSkinToggleChanged(int skinIndex, bool isOn);
    void RefreshDressUpData(const GameFramework::Args* args);

    void OnClickReturn();
    void SaveCharacter();

    Ref<CharacterUi> mCharacterUi;
    Ref<DressUpContainer> mDressUpContainer;
    Ref<DressUpMenuUI> mMenuUI;
    // The panel is up, or on its way there.
    bool mScrollContainerMoveIn = false;

    Binding<Image> ccEventMask_Image{this, "EventMask"};
    Binding<GameFramework::UiEvent> ccEventMask_UiEvent{this, "EventMask"};
    Binding<Node> ccCharacterUIRoot{this, "CharacterUIRoot"};
};
