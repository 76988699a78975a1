#include "engine/ui/GridLayout.h"

#include "engine/resources/Attributes.h"

#include <algorithm>

namespace {

// Rounding must not cost a column that fits exactly.
constexpr float kFitTolerance = 0.01f;

} // namespace

void GridLayout::Read(Attributes& in) {
    LayoutGroup::Read(in);
    in.Require("cell", mCellSize);
    in.Read("spacing", mSpacing);
    in.Read("columns", mColumns);
    in.Read("rows", mRows);
    if (mColumns > 0 && mRows > 0)
        in.Report("a grid has a fixed number of columns or of rows, not both");
}

int GridLayout::LineLength() const {
    if (mRows > 0 || mColumns > 0)
        return mRows > 0 ? mRows : mColumns;
    const float pitch = std::max(1.f, mCellSize.x + mSpacing.x);
    return std::max(1, static_cast<int>((InnerRect().Width() + mSpacing.x + kFitTolerance) / pitch));
}

IVec2 GridLayout::CellOf(int index) const {
    const int length = LineLength();
    return mRows > 0 ? IVec2(index / length, index % length) : IVec2(index % length, index / length);
}

Vec2 GridLayout::BlockSize() const {
    const int count = static_cast<int>(Members(Axes::Both).size());
    if (count == 0)
        return Vec2(0);
    const IVec2 farthest = glm::max(CellOf(count - 1), CellOf(std::min(count, LineLength()) - 1));
    return Vec2(farthest) * (mCellSize + mSpacing) + mCellSize;
}

void GridLayout::Apply() {
    const Rect block = BlockRect();
    const Vec2 firstCorner(block.min.x, block.max.y - mCellSize.y);
    const Vec2 step = (mCellSize + mSpacing) * Vec2(1, -1);
    int index = 0;
    for (const Ref<Node>& child : Members(Axes::Both)) {
        Resize(*child, mCellSize);
        child->SetLocalPosition(firstCorner + Vec2(CellOf(index++)) * step + mCellSize * child->Pivot());
    }
}
