#pragma once

#include "engine/render/graphics/Graphic.h"
#include "engine/render/pictures/Sprite.h"

// Shows a sprite in its node's rectangle, or plain colour when it has none. A sprite with borders is drawn as a
// nine-slice frame.
class Image : public Graphic {
public:
    // Fit shows the whole sprite inside the rectangle; Cover fills the rectangle and cuts off the rest.
    enum class Aspect { Stretch, Fit, Cover };
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    // The edge that a straight fill grows from, or the direction in which a radial one starts.
    enum class FillOrigin { Left, Bottom, Right, Top };

    const std::shared_ptr<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Gives the node the sprite's own size.
    void SetNativeSize();

    FillMethod GetFillMethod() const { return mFillMethod; }
    FillOrigin GetFillOrigin() const { return mFillOrigin; }
    void SetFill(FillMethod method, FillOrigin origin, bool isClockwise = true);
    // From 0 to 1.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { mFillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Draw(Painter& painter) override;
    Rect OpaqueBounds() override;
    // A radial fill may be drawn in triangles.
    bool IsPlainColour() override { return !mSprite && mFillMethod != FillMethod::Radial; }
    Vec2 PreferredSize() override { return mSprite ? mSprite->size : Vec2(0); }
    void Read(Attributes& in) override;

private:
    Rect SpriteFrame(const Rect& rect) const;
    Rect FilledPart(const Rect& rect) const;
    float BorderScaleIn(const Rect& frame) const;

    void DrawShaped(Painter& painter, const Rect& rect) const;
    void DrawSlices(Painter& painter, const Rect& frame, const Rect& shown) const;
    void DrawPiece(Painter& painter, const Rect& area, const Rect& uv, const Rect& shown) const;
    void DrawSector(Painter& painter, const Rect& area, const Rect& uv) const;

    std::shared_ptr<Sprite> mSprite;
    Aspect mAspect = Aspect::Stretch;
    FillMethod mFillMethod = FillMethod::None;
    FillOrigin mFillOrigin = FillOrigin::Left;
    float mFillAmount = 1;
    float mBorderScale = 1;
    bool mIsClockwise = true;
};
