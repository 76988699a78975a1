#pragma once

#include "character/CharacterUi.h"
#include "dessert/TowerView.h"
#include "engine/scene/Binding.h"
#include "framework/input/CustomButton.h"
#include "framework/scenes/SceneBase.h"

// The bakery. A cake swings over a plate, and every tap drops it and brings the next. It is a toy: there is no score,
// no reward and no end.
class DessertScene : public GameFramework::SceneBase {
public:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnClickReturn();
    void OnClickCakeEventMask();
    Ref<Node> CreateCake();
    // The duration is that of one way across.
    void WaggleCake(Ref<Node> cake, float duration);
    void OnCakeDropCallBack(bool isFit);

    // In real time.
    double mGameStartTime = 0;
    Ref<Node> mSwingingCake;
    // Also the number, and so the name, of the one that swings.
    int mDroppedCount = 0;

    Binding<Node> ccGameCanvas{this, "GameCanvas"};
    Binding<Node> ccCakeRoot{this, "CakeRoot"};
    Binding<Node> ccPlate{this, "Plate"};
    Binding<CharacterUi> ccCharacterUi_CharacterUi{this, "CharacterUi"};
    Binding<GameFramework::CustomButton> ccEventMask_CustomButton{this, "EventMask"};
    Binding<TowerView> ccGame_Root_TowerView{this, "Game_Root"};
};
