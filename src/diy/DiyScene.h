/*
 * Leads through three steps kept in mState: painting, decorating and saved. The chooser's answer
 * starts the painting, and OnDiyNextClick, called by the Next button and after saving by a timer,
 * moves on according to the state. Touches on the paint area go to the paint canvas, whose result
 * becomes the picture of the decorate canvas. Stickers lie loose above that picture and are
 * painted into it only when it is saved.
 */
#pragma once

#include "diy/canvas/RawImageDecorateCanvas.h"
#include "diy/canvas/RawImageDecoration.h"
#include "diy/canvas/RawImagePaintCanvas.h"
#include "diy/panels/ChooseDiyTemplateDialog.h"
#include "diy/panels/DiyUIPanel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/canvas/Camera.h"
#include "framework/input/UiEvent.h"
#include "framework/scenes/SceneBase.h"

// The studio, where the player chooses a dress, paints it and decorates it. The finished picture is saved, and the
// meadow puts it on the heroine.
class DiyScene : public GameFramework::SceneBase {
public:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    // The paint step is also the state while the chooser is open.
    enum class State { Paint, Decorate, Saved };

    // -- The steps
    void ShowPanels();
    void OnDiyTemplateChoose(ChooseDiyTemplateDialog::Choice state, Row<DiyTemplate> diyTemplate);
    void StartPainting();
    void OnDiyNextClick();
    void StartDecorating();
    void Finish();
    // False when the file could not be written; the caller then takes the painted stickers off
    // again.
    bool SavePicture();
    void OnClickReturn();

    // -- The hint hand and the Next button
    void ShowFingerTip();
    void HideFingerTip();
    void RestartFingerTip();
    void ShowNextButton();
    void ShowNextButtonLater();
    void HideNextButton();

    // -- Painting, in DiyScenePainting.cpp
    void SetUpBrushSizes();
    void OnPaintBrushToggleChanged(int brushIndex, bool isOn);
    void FitPaperToBrush();
    void OnPaintScrollItemClick(Row<PaintScrollViewTemplate> row);
    void OnEraserClick();
    void ResetPaintBrush(RawImagePaintBrush::BrushType brushType, Color brushColor);
    void OnPaintTouchBegin(PointerEvent& event);
    void OnPaintDrag(PointerEvent& event);
    void OnPaintTouchEnd(PointerEvent& event);
    void Paint(Vec2 screenPosition);
    // Joins two points of a drag, either of which may lie off the picture.
    void Paint(Vec2 beginScreenPosition, Vec2 endScreenPosition);
    void FollowFinger(Vec2 screenPosition);
    Vec2 ToWorld(Vec2 screenPosition) const { return ScreenToWorld(screenPosition, ccGameCamera_Camera); }

    // -- Decorating, in DiySceneStickers.cpp
    void OnDecorationScrollItemClick(Row<DecorationScrollViewTemplate> row);
    void CreateDiyDecoration(const std::string& texturePath);
    Ref<RawImageDecoration> AddSticker(const std::string& texturePath);
    // Moves the sticker to the end of the list as well, which leaves the one untouched the longest
    // at the front, where CreateDiyDecoration takes it at the limit.
    void BringToTop(RawImageDecoration& sticker);
    void DeleteDiyDecoration(RawImageDecoration& sticker);
    void OnDiyDecorationTouchBegin(PointerEvent&, RawImageDecoration& sticker);
    void OnDiyDecorationClick(PointerEvent&, RawImageDecoration& sticker) { DeleteDiyDecoration(sticker); }
    // Records where the sticker is to be stamped, or deletes it when it was let go off the dress.
    void OnDiyDecorationTouchEnd(PointerEvent& event, RawImageDecoration& sticker);
    // Clear parts of the picture, with an alpha below 0.1, count as off the dress.
    bool IsOnDress(Vec2 screenPosition) const;

    State mState = State::Paint;
    // Null until the chooser hides with a choice other than Close.
    Row<DiyTemplate> mDiyTemplate;
    Ref<DiyUIPanel> mDiyUIPanel;
    // Lowest first, and without those that are flying off.
    std::vector<Ref<RawImageDecoration>> mRawImageDecorationList;
    // In the order of the toggles: a toggle's index is the index of its size.
    std::vector<float> mDiyPaintBrushSizeArray;
    // Where the last dab or line ended, so that the next line starts there; zero between strokes.
    Vec2 mLastPaintScreenPosition{0};
    double mGameStartTime = 0;

    Binding<Camera> ccGameCamera_Camera{this, "GameCamera"};
    Binding<Node> ccDiyRoot{this, "DiyRoot"};
    // The canvas and the image it works on sit on the same node, so each has its own binding to
    // it.
    Binding<RawImage> ccDressPaint_RawImage{this, "DressPaint"};
    Binding<RawImagePaintCanvas> ccDressPaint_Canvas{this, "DressPaint"};
    Binding<RawImage> ccDressDecorate_RawImage{this, "DressDecorate"};
    Binding<RawImageDecorateCanvas> ccDressDecorate_Canvas{this, "DressDecorate"};
    Binding<GameFramework::UiEvent> ccPaintArea_UiEvent{this, "PaintArea"};
    Binding<Node> ccStickerRoot{this, "StickerRoot"};
    Binding<ParticleSystem> ccdraw_ParticleSystem{this, "draw"};
    Binding<Animator> ccFingerTip_Animator{this, "FingerTip"};
};
