#pragma once

#include "engine/render/graphics/Image.h"
#include "framework/core/Callbacks.h"
#include "framework/input/UIDragObject.h"

#include <any>

namespace GameFramework {

// What one tile of a list shows.
struct ScrollItemData {
    ScrollItemData() = default;
    ScrollItemData(std::shared_ptr<Sprite> _iconSprite, bool _canDrag)
        : iconSprite(std::move(_iconSprite)), canDrag(_canDrag) {}
    ScrollItemData(std::shared_ptr<Sprite> _iconSprite, std::shared_ptr<Sprite> _iconDragSprite, bool _canDrag,
                   Vec2 _touchOffset)
        : iconSprite(std::move(_iconSprite)), iconDragSprite(std::move(_iconDragSprite)), canDrag(_canDrag),
          touchOffset(_touchOffset) {}

    std::shared_ptr<Sprite> iconSprite;
    // Shown instead while the icon is pulled out.
    std::shared_ptr<Sprite> iconDragSprite;
    // The icon follows the finger once it is pulled out, and a placeholder keeps its slot.
    bool canDrag = false;
    // Screen pixels from the finger to the icon.
    Vec2 touchOffset{0};
};

// A tile whose icon can be touched and dragged, and glides back unless somebody takes the drop.
class ScrollItemBase : public Behaviour {
public:
    enum class DragDirectionTpye { Left, Right, Up, Down };

    Delegate<void(ScrollItemBase&)> OnTouchBegin, OnDragOut, OnClick, OnGoBackFinish;
    // Both get the icon's world position. True means that the drop was taken, or that the icon has been placed.
    ED_2Param_Return<bool, ScrollItemBase&, Vec2> OnTouchEnd, OnMoving;

    Ref<Image> icon;
    // In world units.
    float moveMinDistance = 1;
    // The directions in which a drag pulls the icon out; all four unless the blueprint gives a list.
    std::optional<std::vector<DragDirectionTpye>> allowedDragDirection;
    // The owner's tag.
    std::any dynamicData;
    ScrollItemData data;

    virtual void Init(const ScrollItemData& itemData);

    virtual void OnIconTouchBegin(PointerEvent*, UIDragObject&) { OnTouchBegin(*this); }
    virtual bool OnIconTouchEnd(PointerEvent* eventData, UIDragObject& sender);
    virtual void OnIconClick(PointerEvent* eventData, UIDragObject& sender);
    virtual void OnIconDragBegin(PointerEvent*, UIDragObject&) {}
    virtual void OnIconDragEnd(PointerEvent*, UIDragObject&) {}
    // A kind of tile answers true here to make a drag in an allowed direction count as a click.
    virtual bool DragJudgmentClick() { return false; }
    // True keeps the icon from following this step of the drag.
    virtual bool OnIconDragLimit(PointerEvent*, UIDragObject&) { return false; }
    virtual bool OnIconDraging(PointerEvent*, UIDragObject&) { return OnMoving(*this, GetCollisionPos()); }
    virtual void GobackStart(UIDragObject& sender);
    virtual void GobackFinish();
    virtual Vec2 GetCollisionPos() const { return icon->GetNode().WorldPosition(); }

    bool IsAllowedDrag(Vec2 direction) const;

    // By the alpha of the node's canvas group, or else of its image, so that the node stays active.
    static void HideElement(Ref<Node> elementObj);
    static void ShowElement(Ref<Node> elementObj);
    static void SetElementShown(Ref<Node> node, bool isShown) { isShown ? ShowElement(node) : HideElement(node); }

    void Read(Attributes& in) override;

protected:
    // Turns and scales the icon back, and moves it to the world position if there is one. It ends in GobackFinish.
    // Until then neither the icon nor anything below it takes a touch.
    void GlideBack(const UIDragObject& sender, std::optional<Vec2> home);

private:
    void SetIconTouchable(bool isTouchable);
};

bool ParseValue(std::string_view text, ScrollItemBase::DragDirectionTpye& direction);

} // namespace GameFramework
