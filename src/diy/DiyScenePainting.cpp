// The paint step: which brush is in hand, and what a finger does with it.

#include "diy/DiyScene.h"

#include "data/GlobalDefinition.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/widgets/ToggleExtend.h"

using namespace GameFramework;

namespace {

using BrushType = RawImagePaintBrush::BrushType;

constexpr auto kClickSound = "2001";

} // namespace

// Needs a child in the container for each size in the constant, in the same order. Sizes of
// "0.5,1" would draw the dots of child 0 at half size and those of child 1 at full size.
void DiyScene::SetUpBrushSizes() {
    for (const std::string& size : Split(GlobalDefinition::GetConstantValue("DiyPaintBrushSizeArray"), ","))
        mDiyPaintBrushSizeArray.push_back(GlobalDefinition::FloatValue(size));
    const int first = GlobalDefinition::IntValue(GlobalDefinition::GetConstantValue("DiyPaintBrushDefaultSizeIndex"));

    for (int i = 0; i < std::ssize(mDiyPaintBrushSizeArray); ++i) {
        const Ref<Node> node = mDiyUIPanel->ccPaintBrushSizeContainer->Child(i);
        for (const char* dot : {"IconImage", "IconSelected"})
            node->Find(dot)->SetScale(mDiyPaintBrushSizeArray[i]);
        const Ref<ToggleExtend> toggle = node->Get<ToggleExtend>();
        // The index is captured by value, so each toggle keeps its own after the loop has moved
        // on.
        toggle->onValueChanged += {this, [this, i](bool isOn) { OnPaintBrushToggleChanged(i, isOn); }};
        if (i == first)
            toggle->SetOn(true);
    }
    // Set directly, so the default size does not depend on whether SetOn reports a change. An
    // index outside the list throws here.
    ccDressPaint_Canvas->brush.brushScale = mDiyPaintBrushSizeArray.at(first);
}

void DiyScene::OnPaintBrushToggleChanged(int brushIndex, bool isOn) {
    // A toggle also reports being switched off; only the one switched on sets the size and clicks.
    if (!isOn)
        return;
    SampleSound2D::PlayEffect(kClickSound);
    ccDressPaint_Canvas->brush.brushScale = mDiyPaintBrushSizeArray[brushIndex];
    FitPaperToBrush();
}

// Tells the shader how much of the paper lies under one dab. All tips are of one size, so changing tip changes nothing.
void DiyScene::FitPaperToBrush() {
    const RawImagePaintBrush& brush = ccDressPaint_Canvas->brush;
    const std::shared_ptr<Texture>& picture = ccDressPaint_RawImage->GetTexture();
    // A tip 128 wide at a brush scale of 0.5 on a picture 1024 wide gives 0.5 * 128 / 1024 =
    // 0.0625. The scale stands first so that the division is not one of whole numbers.
    if (picture && brush.brushTexture)
        brush.brushMat->SetFloat("_BrushScale", brush.brushScale * brush.brushTexture->Width() / picture->Width());
}

void DiyScene::OnPaintScrollItemClick(Row<PaintScrollViewTemplate> row) {
    RawImagePaintBrush& brush = ccDressPaint_Canvas->brush;
    if (row->PaintScrollViewType == PaintScrollViewType::Color) {
        ResetPaintBrush(BrushType::UseBrushColor, row->BrushColor);
    } else if (row->PaintScrollViewType == PaintScrollViewType::Paper) {
        ResetPaintBrush(BrushType::UseTargetTexture, Color::White());
        brush.brushMat->SetTexture("_TargetTex", Resources::Load<Texture>(row->BrushTarget));
    } else if (!row->BrushChangeColor.empty()) {
        // The ramp is set first, and the colour the brush then holds is handed back to it, so the
        // reset leaves that colour alone. A row of this kind without a ramp changes only the tip.
        brush.SetRamp(row->BrushChangeColor);
        ResetPaintBrush(BrushType::UseRangeColor, brush.brushColor);
    }
    brush.brushTexture = Resources::Load<Texture>(row->BrushTexture);
    RestartFingerTip();
}

// The cloth is white, so white paint takes the others off.
void DiyScene::OnEraserClick() {
    // The tip and the size stay as they were, so the eraser rubs with the shape last chosen.
    ResetPaintBrush(BrushType::UseBrushColor, Color::White());
}

void DiyScene::ResetPaintBrush(BrushType brushType, Color brushColor) {
    RawImagePaintBrush& brush = ccDressPaint_Canvas->brush;
    brush.brushType = brushType;
    brush.brushColor = brushColor;
    brush.brushPointLineCount = RawImagePaintBrush::kDabsPerWidth;
}

void DiyScene::OnPaintTouchBegin(PointerEvent& event) {
    // Every stroke measures its way from zero, whatever the one before it covered.
    ccDressPaint_Canvas->paintMoveDistance = 0;
    Paint(event.position);
}

void DiyScene::OnPaintDrag(PointerEvent& event) {
    // A finger that has not moved leaves a dab. Otherwise a line is drawn from where the last
    // event ended, so a quick drag leaves no gaps between events.
    if (event.position == mLastPaintScreenPosition)
        Paint(event.position);
    else
        Paint(mLastPaintScreenPosition, event.position);
}

void DiyScene::OnPaintTouchEnd(PointerEvent& event) {
    // Catches a last move that came without a drag event. A cancelled touch leaves nothing more on
    // the cloth.
    if (event.position != mLastPaintScreenPosition && !event.isCancelled)
        Paint(event.position);
    // These resets have to follow Paint, which stores the position, cancels the hint and turns the
    // particles on again.
    mLastPaintScreenPosition = Vec2(0);
    ccDressPaint_Canvas->paintMoveDistance = 0;
    RestartFingerTip();
    ccdraw_ParticleSystem->SetEmitting(false);
}

void DiyScene::Paint(Vec2 screenPosition) {
    RawImagePaintCanvas& canvas = *ccDressPaint_Canvas;
    // Off the picture no dab is made, but the finger is still followed, so a drag that begins
    // beside the dress can run onto it.
    if (const Vec2 uv = canvas.UvAt(ToWorld(screenPosition)); RawImageCanvas::IsOnPicture(uv)) {
        // A single dab takes the crayon no further along its ramp.
        canvas.lastPaintUV = uv;
        canvas.Paint(uv);
    }
    FollowFinger(screenPosition);
}

void DiyScene::Paint(Vec2 beginScreenPosition, Vec2 endScreenPosition) {
    RawImagePaintCanvas& canvas = *ccDressPaint_Canvas;
    canvas.Paint(canvas.UvAt(ToWorld(beginScreenPosition)), canvas.UvAt(ToWorld(endScreenPosition)));
    FollowFinger(endScreenPosition);
}

void DiyScene::FollowFinger(Vec2 screenPosition) {
    ccdraw_ParticleSystem->GetNode().SetWorldPosition(ToWorld(screenPosition));
    ccdraw_ParticleSystem->SetEmitting(true);
    // Each dab or line puts the hint off, and only the end of the touch starts its wait again, so
    // the hand never appears in the middle of a stroke.
    HideFingerTip();
    mLastPaintScreenPosition = screenPosition;
}
