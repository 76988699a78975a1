#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

class Material;
class Painter;

// The base of every behaviour that is drawn. It is shown while it is running.
class Graphic : public Behaviour {
public:
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }

    // None draws the plain picture.
    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

    // Whether a finger can hit the node's rectangle.
    bool IsRaycastTarget() const { return mIsRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { mIsRaycastTarget = isTarget; }

    // None is the order of its canvas.
    std::optional<int> SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(std::optional<int> order) { mSortingOrder = order; }
    // Whether the masks above it cut it.
    bool IsMaskable() const { return mIsMaskable; }

    // May be called several times in a frame, or never. It must leave the tree as it is.
    virtual void Draw(Painter& painter) = 0;
    // Around all that Draw paints, in the node's space. What is off screen is not drawn.
    virtual Rect LocalBounds() { return GetNode().LocalRect(); }
    // Where, in the node's space, what Draw paints hides all that lies beneath it, when it is drawn without a material
    // and neither it nor what holds it is see-through at all. Empty where that is not known.
    virtual Rect OpaqueBounds() { return {}; }
    // Whether it is all one colour, with no picture to read, drawn as rectangles alone, so that it may be cut.
    virtual bool IsPlainColour() { return false; }
    // The size that it would like its node to have, for layout.
    virtual Vec2 PreferredSize() { return Vec2(0); }

    // Reads color, alpha, material, raycast, order and maskable.
    void Read(Attributes& in) override;
    DrawRole Role() const final { return DrawRole::Graphic; }

protected:
    // Gives the node the preferred size on each axis for which its blueprint gave neither a size nor a stretch.
    void FillInMissingSize();
    // Lets the layout around the node know.
    void TellPreferredSizeChanged();

private:
    Color mColor;
    std::shared_ptr<Material> mMaterial;
    std::optional<int> mSortingOrder;
    bool mIsRaycastTarget = true;
    bool mIsMaskable = true;
};
