#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/scene/Node.h"

namespace GameFramework {

class UiEvent;

// Right to left turns forward.
enum class FlipMode { RightToLeft, LeftToRight };

// The front lies on the right until the paper is turned; then the back lies on the left. Each page has an image and a
// canvas group, and a mask if shadows are to stay on it.
struct Paper {
    Ref<Node> Front;
    Ref<Node> Back;
};

class BookUtility {
public:
    static void ShowPage(Node& page);
    // It also goes behind its siblings.
    static void HidePage(Node& page);
    static void CopyTransform(const Node& from, Node& to);
};

// An open book whose pages curl over when their lower corner is dragged. Points are in the book panel's space, whose
// origin is the middle of the spine. "UI/Blueprints/Common/CurlBook" has all its parts but the papers.
class CurlBook : public Behaviour {
public:
    // After every completed turn.
    Delegate<void()> OnFlip;

    std::vector<Paper> papers;
    // The paper whose front is the right page.
    int currentPaper = 0;
    // The papers that can be turned, both included.
    int StartFlippingPaper = 0;
    int EndFlippingPaper = 1;

    // The player may drag pages.
    bool interactable = true;
    bool enableShadowEffect = true;
    // Shows the pages beneath the top ones, too.
    bool hasTransparentPages = true;
    // How far from the right corner a page must be let go to end up on the left; half way unless this is above zero.
    float flipMinDistance = -1;

    int CurrentPaper() const { return currentPaper; }
    // At once, without OnFlip. A turn that is under way is given up.
    void SetCurrentPaper(int paper);
    void UpdatePages();

    Vec2 EndBottomLeft() const { return BookPanel->Size() * -0.5f; }
    Vec2 EndBottomRight() const { return EndBottomLeft() * Vec2(-1, 1); }
    float Height() const { return BookPanel->Size().y; }
    Vec2 transformPoint(Vec2 worldPoint) const { return BookPanel->ToLocal(worldPoint); }
    bool IsTurning() const { return pageDragging || tweening; }

    // A turn by code: begin, which is refused during another turn and at the ends; move the corner; complete.
    bool DragRightPageToPoint(Vec2 point) { return BeginTurn(FlipMode::RightToLeft, point); }
    bool DragLeftPageToPoint(Vec2 point) { return BeginTurn(FlipMode::LeftToRight, point); }
    void UpdateBookRTLToPoint(Vec2 point) { Curl(FlipMode::RightToLeft, point); }
    void UpdateBookLTRToPoint(Vec2 point) { Curl(FlipMode::LeftToRight, point); }
    void Flip();

    // A turn by finger.
    void OnMouseDragRightPage() { Grab(FlipMode::RightToLeft); }
    void OnMouseDragLeftPage() { Grab(FlipMode::LeftToRight); }
    void OnMouseRelease();
    void ReleasePage();

    void Read(Attributes& in) override;
    void OnFirstFrame() override;
    void Tick() override;

private:
    // The line along which the paper is folded: where it meets the lower edge, and its degrees from upright.
    struct Fold {
        Vec2 foot;
        float angle;
    };

    void SizeParts();
    void LayPage(Node& page, const Node& place);
    void LayStillShadow(Node& shadow, Ref<Node> page);

    Vec2 transformPointMousePosition() const;
    void Grab(FlipMode direction);
    bool BeginTurn(FlipMode direction, Vec2 point);
    void Curl(FlipMode direction, Vec2 point);
    void Put(Node& node, Node& parent, Vec2 position, float angle) const;
    Vec2 Calc_C_Position(Vec2 follow) const;
    Fold Calc_T0_T1_Angle(Vec2 corner) const;
    void GlideTo(Vec2 corner, Callback arrive);
    void FallBack();
    void GiveUpTurn();
    void EndTurn(bool isOnRight);

    Ref<Node> BookPanel;
    // Masks the turning paper along the fold.
    Ref<Node> ClippingPlane;
    Ref<Node> LeftPageTransform, RightPageTransform;
    // On the pages that lie still, and on the turning paper's back and front.
    Ref<Node> LeftPageShadow, RightPageShadow, Shadow, ShadowLTR;
    Ref<UiEvent> mLeftCorner, mRightCorner;

    // The turning paper's front and back.
    Ref<Node> Left, Right;
    FlipMode mode = FlipMode::RightToLeft;
    bool pageDragging = false;
    bool tweening = false;
    bool mFollowsPointer = false;
    // Where the corner is pulled to, and where it gets without tearing.
    Vec2 f{0};
    Vec2 c{0};
};

} // namespace GameFramework
