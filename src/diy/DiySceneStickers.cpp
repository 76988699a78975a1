// The decorate step: printings, and the stickers that lie loose on the dress.

#include "diy/DiyScene.h"

#include "data/GlobalDefinition.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

constexpr auto kStickSound = "2003";
constexpr Vec2 kPictureCentre{0.5f, 0.5f};
// A sticker does not hold where the picture is clearer than this.
constexpr float kLeastAlpha = 0.1f;

} // namespace

void DiyScene::OnDecorationScrollItemClick(Row<DecorationScrollViewTemplate> row) {
    // Coins that were still flying to a tile when the dress was finished do not change it any more.
    if (mState != State::Decorate)
        return;
    if (row->DecorationScrollViewType == DecorationScrollViewType::Printing)
        ccDressDecorate_Canvas->CanvasMaterial()->SetTexture("_StampTex", Resources::Load<Texture>(row->Texture));
    else
        CreateDiyDecoration(row->Texture);
    RestartFingerTip();
}

// At the limit, the sticker that has lain untouched the longest becomes the new one.
void DiyScene::CreateDiyDecoration(const std::string& texturePath) {
    const int limit = GlobalDefinition::IntValue(GlobalDefinition::GetConstantValue("DiyDecorationCount"));
    Ref<RawImageDecoration> sticker;
    if (std::ssize(mRawImageDecorationList) < limit) {
        sticker = AddSticker(texturePath);
    } else {
        sticker = mRawImageDecorationList.at(0);
        sticker->SetTexture(texturePath);
    }
    BringToTop(*sticker);
    SampleSound2D::PlayEffect(kStickSound);
    ZelkUtils::Instantiate("Effect/small", sticker->GetNode());
}

Ref<RawImageDecoration> DiyScene::AddSticker(const std::string& texturePath) {
    const Ref<RawImageDecoration> sticker = RawImageDecoration::Create(ccStickerRoot);
    sticker->Init(texturePath, kPictureCentre);
    sticker->onDecorationTouchBegin = {this, &DiyScene::OnDiyDecorationTouchBegin};
    sticker->onDecorationClick = {this, &DiyScene::OnDiyDecorationClick};
    sticker->onDecorationTouchEnd = {this, &DiyScene::OnDiyDecorationTouchEnd};
    return sticker;
}

void DiyScene::BringToTop(RawImageDecoration& sticker) {
    sticker.GetNode().BringToFront();
    std::erase(mRawImageDecorationList, Ref(&sticker));
    mRawImageDecorationList.emplace_back(&sticker);
}

void DiyScene::DeleteDiyDecoration(RawImageDecoration& sticker) {
    std::erase(mRawImageDecorationList, Ref(&sticker));
    sticker.DeleteDecoration();
}

void DiyScene::OnDiyDecorationTouchBegin(PointerEvent&, RawImageDecoration& sticker) {
    HideFingerTip();
    BringToTop(sticker);
}

void DiyScene::OnDiyDecorationTouchEnd(PointerEvent& event, RawImageDecoration& sticker) {
    // It is stamped where it is seen, which after a touch without a drag is not where the finger was.
    if (IsOnDress(event.position))
        sticker.canvasUvPos = ccDressDecorate_Canvas->UvAt(sticker.GetNode().WorldPosition());
    else
        DeleteDiyDecoration(sticker);
    RestartFingerTip();
}

bool DiyScene::IsOnDress(Vec2 screenPosition) const {
    const Vec2 uv = ccDressDecorate_Canvas->UvAt(ToWorld(screenPosition));
    return RawImageCanvas::IsOnPicture(uv) &&
           ccDressDecorate_RawImage->GetTexture()->Pixels().SampleBilinear(uv).a >= kLeastAlpha;
}
