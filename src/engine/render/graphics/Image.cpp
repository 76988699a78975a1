/*
 * Draws a sprite or a plain colour from two rectangles: the frame, where the whole sprite goes,
 * and the shown part, which is what the node's rectangle and a straight fill leave of it. Draw
 * hands a whole stretched sprite straight to the painter and leaves the rest to DrawShaped, which
 * cuts pieces to the shown part through DrawPiece. OpaqueBounds works from the same frame and
 * border scale as the drawing, so a change to one must be matched in the other.
 */
#include "engine/render/graphics/Image.h"

#include "engine/render/graphics/Painter.h"
#include "engine/resources/Attributes.h"

namespace {

// Where a point of a nine-slice sprite's frame is drawn along one axis, from `from` to `to`, its borders scaled alike.
float SlicedPlace(float point, float low, float high, float size, float from, float to, float scale) {
    if (point <= low)
        return from + point * scale;
    if (point >= size - high)
        return to - (size - point) * scale;
    // Both borders have returned by now, so the divisor is above zero. With a size of 100, borders
    // of 20 and a scale of 1, point 50 drawn from 0 to 200 gives 0.5, and so lands at 20 + 0.5 *
    // 160 = 100.
    const float middle = (point - low) / (size - low - high);
    return from + low * scale + middle * (to - from - (low + high) * scale);
}

} // namespace

void Image::Read(Attributes& in) {
    Graphic::Read(in);
    in.Read("sprite", mSprite);
    in.Read("aspect", mAspect, {"stretch", "fit", "cover"});
    in.Read("borderScale", mBorderScale);
    in.Read("fill", mFillMethod, {"none", "horizontal", "vertical", "radial"});
    // These defaults depend on the fill method, so they are set after it is read and before an
    // origin from the blueprint can replace them.
    if (mFillMethod == FillMethod::Vertical)
        mFillOrigin = FillOrigin::Bottom;
    else if (mFillMethod == FillMethod::Radial)
        mFillOrigin = FillOrigin::Top;
    in.Read("origin", mFillOrigin, {"left", "bottom", "right", "top"});
    in.Read("clockwise", mIsClockwise);
    if (float amount = 0; in.Read("amount", amount))
        SetFillAmount(amount);
    // Needs the sprite read above, whose size is the preferred one.
    FillInMissingSize();
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    const Vec2 before = PreferredSize();
    mSprite = std::move(sprite);
    // A sprite of the same size leaves the layout undisturbed.
    if (PreferredSize() != before)
        TellPreferredSizeChanged();
}

void Image::SetNativeSize() {
    if (mSprite)
        GetNode().SetSize(mSprite->size);
}

void Image::SetFill(FillMethod method, FillOrigin origin, bool isClockwise) {
    mFillMethod = method;
    mFillOrigin = origin;
    mIsClockwise = isClockwise;
}

void Image::Draw(Painter& painter) {
    const Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty())
        return;
    // Most images are a whole sprite stretched over their rectangle.
    if (mAspect == Aspect::Stretch && mFillMethod == FillMethod::None && mSprite && !mSprite->IsSliced())
        return painter.DrawSprite(*mSprite, rect, GetColor());
    DrawShaped(painter, rect);
}

// Apart, so that the common image above hands its quad to the painter as its last step.
void Image::DrawShaped(Painter& painter, const Rect& rect) const {
    // Cover is left out because its frame can reach beyond the rectangle and has to be cut.
    const bool isWhole = mFillMethod == FillMethod::None && mAspect != Aspect::Cover;
    const Rect frame = mAspect == Aspect::Stretch ? rect : SpriteFrame(rect);
    if (isWhole && mSprite && !mSprite->IsSliced())
        return painter.DrawSprite(*mSprite, frame, GetColor());

    // The fill is measured along the visible part, not along the overhang of a covering frame.
    const Rect shown = FilledPart(frame.Intersection(rect));
    if (!mSprite)
        DrawPiece(painter, frame, Texture::kWhole, shown);
    else if (mSprite->IsSliced())
        DrawSlices(painter, frame, shown);
    else
        DrawPiece(painter, mSprite->DrawnIn(frame), mSprite->uv, shown);
}

// Where the sprite's whole frame goes. The node's pivot decides which side keeps its place.
Rect Image::SpriteFrame(const Rect& rect) const {
    if (!mSprite || mAspect == Aspect::Stretch)
        return rect;
    const Vec2 fit = rect.Size() / mSprite->size;
    // A sprite of 100 by 50 in a rectangle of 200 by 200 has ratios 2 and 4: Fit takes 2 and gives
    // 200 by 100, Cover takes 4 and gives 400 by 200.
    const Vec2 size = mSprite->size * (mAspect == Aspect::Fit ? std::min(fit.x, fit.y) : std::max(fit.x, fit.y));
    return Rect::At(-GetNode().Pivot() * size, size);
}

Rect Image::FilledPart(const Rect& rect) const {
    // A radial fill keeps the whole rectangle here; DrawPiece has its sector cut out later.
    if (mFillMethod != FillMethod::Horizontal && mFillMethod != FillMethod::Vertical)
        return rect;
    const int axis = mFillMethod == FillMethod::Horizontal ? 0 : 1;
    // A width of 200 filled to 0.25 leaves 50, kept at the edge that the origin names.
    const float length = rect.Size()[axis] * mFillAmount;
    Rect part = rect;
    if (mFillOrigin == FillOrigin::Left || mFillOrigin == FillOrigin::Bottom)
        part.max[axis] = rect.min[axis] + length;
    else
        part.min[axis] = rect.max[axis] - length;
    return part;
}

// Only a whole picture is known to hide what lies beneath it: a fill or a sector leaves gaps.
Rect Image::OpaqueBounds() {
    const Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty() || mFillMethod != FillMethod::None || GetColor().a < 1)
        return {};
    const Rect frame = SpriteFrame(rect);
    if (!mSprite)
        return frame;
    const Rect& opaque = mSprite->opaque;
    if (opaque.IsEmpty())
        return {};
    // The opaque part is in the sprite's pixels, so it becomes a fraction of the frame first; the
    // rectangle then trims what Cover pushes outside.
    if (!mSprite->IsSliced())
        return Rect{frame.PointAt(opaque.min / mSprite->size), frame.PointAt(opaque.max / mSprite->size)}.Intersection(
            rect);
    const Borders& borders = mSprite->borders;
    const float scale = BorderScaleIn(frame);
    const Vec2 size = mSprite->size;
    // Slices stretch unevenly, so each edge has to go through the same mapping as the borders.
    const auto across = [&](float point) {
        return SlicedPlace(point, borders.left, borders.right, size.x, frame.min.x, frame.max.x, scale);
    };
    const auto up = [&](float point) {
        return SlicedPlace(point, borders.bottom, borders.top, size.y, frame.min.y, frame.max.y, scale);
    };
    return Rect{{across(opaque.min.x), up(opaque.min.y)}, {across(opaque.max.x), up(opaque.max.y)}}.Intersection(rect);
}

// Both axes shrink alike, so that round corners stay round.
float Image::BorderScaleIn(const Rect& frame) const {
    const Vec2 low(mSprite->borders.left, mSprite->borders.bottom);
    const Vec2 high(mSprite->borders.right, mSprite->borders.top);
    float scale = mBorderScale;
    // The scale only ever falls: borders of 30 and 30 in a width of 40 bring 1 down to 2/3, and
    // the height may lower it further. An axis without borders never gets to the division.
    for (const int axis : {0, 1})
        if ((low + high)[axis] * scale > frame.Size()[axis])
            scale = frame.Size()[axis] / (low + high)[axis];
    return scale;
}

void Image::DrawSlices(Painter& painter, const Rect& frame, const Rect& shown) const {
    const Vec2 low(mSprite->borders.left, mSprite->borders.bottom);
    const Vec2 high(mSprite->borders.right, mSprite->borders.top);
    const float scale = BorderScaleIn(frame);

    const Rect& uv = mSprite->uv;
    // Four cuts on each axis bound three strips. The scale applies to the places alone, while the
    // texture cuts below stay at the sprite's own borders.
    const Vec2 cuts[] = {frame.min, frame.min + low * scale, frame.max - high * scale, frame.max};
    const Vec2 uvs[] = {uv.min, uv.PointAt(low / mSprite->size), uv.PointAt(1.0f - high / mSprite->size), uv.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            DrawPiece(painter, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                      {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, shown);
}

void Image::DrawPiece(Painter& painter, const Rect& area, const Rect& uv, const Rect& shown) const {
    const Rect part = area.Intersection(shown);
    if (part.IsEmpty())
        return;
    // The texture is cut in the same proportion as the area, so a partly shown piece is cropped,
    // not squeezed: the left quarter of the area reads the left quarter of its uv.
    const Rect partUv{uv.PointAt(area.FractionOf(part.min)), uv.PointAt(area.FractionOf(part.max))};
    // A full circle needs no sector and is drawn as an ordinary piece.
    if (mFillMethod == FillMethod::Radial && mFillAmount < 1)
        DrawSector(painter, part, partUv);
    else if (mSprite)
        painter.DrawSpritePart(*mSprite, part, partUv, GetColor());
    else
        painter.FillRect(part, GetColor());
}
