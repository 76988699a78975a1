#pragma once

#include "engine/ui/LayoutGroup.h"

// Gives every child a cell of the same size. It fills row after row, or column after column when the number of rows is
// fixed. With neither number fixed there are as many columns as fit.
class GridLayout final : public LayoutGroup {
public:
    Vec2 Spacing() const { return mSpacing; }

    void Read(Attributes& in) override;

private:
    // The cells in a full row, or in a full column when the rows are fixed.
    int LineLength() const;
    // The column and the row of the child with this index.
    IVec2 CellOf(int index) const;
    Vec2 BlockSize() const override;
    void Apply() override;

    Vec2 mCellSize{100};
    Vec2 mSpacing{0};
    int mColumns = 0;
    int mRows = 0;
};
