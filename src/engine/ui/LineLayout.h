#pragma once

#include "engine/ui/LayoutGroup.h"

// Lines the children up along one axis. They keep their own sizes, and their scale is not counted.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing);

    void Read(Attributes& in) override;

protected:
    explicit LineLayout(int axis) : mAlong(axis), mAcross(1 - axis) {}

private:
    std::vector<Ref<Node>> Members() const { return LayoutGroup::Members(static_cast<Axes>(mAlong)); }
    Vec2 BlockSize() const override;
    void Apply() override;

    int mAlong;
    int mAcross;
    float mSpacing = 0;
};

// From left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(kAxisX) {}
};

// From top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(kAxisY) {}
};
