#pragma once

#include "engine/render/device/VertexStream.h"

// Saves draw calls by letting triangles join an earlier batch of their kind, when nothing that is drawn in between
// touches them. The picture stays the same. Keep one, and it allocates nothing.
class BatchMerger {
public:
    void Merge(VertexStream& stream);

private:
    // A quad's worth of indices, and the merged batch that they go to.
    struct Piece {
        std::span<const std::uint32_t> indices;
        int batch = 0;
    };

    // The target in coarse cells, each with the last merged batch that draws in it, for what is drawn within one
    // scissor. What lies in scissors that do not meet cannot overlap, even where it shares a cell: the four pieces
    // around a dialog's frame meet in the cells at its corners.
    struct Grid {
        Rect scissor;
        // The first and the last cell of those that the scissor lies in, which hold all that it has drawn in.
        IVec2 firstCell{0};
        IVec2 lastCell{0};
        // Across and up, and the cells a row at a time.
        IVec2 cellCount{0};
        std::vector<int> lastBatchInCell;
        // The last in any of its cells.
        int latest = 0;
    };
    // Past these, what the other scissors hold shares the last grid, whose scissor grows around them all.
    static constexpr std::size_t kMostGrids = 8;

    int Assign(const Batch& batch, const Rect& bounds);
    // For a change of mask, which nothing may be moved past.
    int AssignBarrier(const Batch& batch);
    Grid& GridFor(const Rect& scissor);
    IVec2 CellOf(Vec2 point) const;
    // The cells of that row of the grid from one column to another.
    std::span<int> RowOf(Grid& grid, int y, int firstX, int lastX) const;
    int FirstBatchLike(const Batch& batch, int earliest);
    void NoteBatchesLike(const Batch& batch);
    // Below the barrier when there is none.
    int LastLike() const { return mBatchesLike.empty() ? -1 : mBatchesLike.back(); }
    void SortIndices();

    std::vector<Grid> mGrids;
    std::size_t mGridsInUse = 0;
    IVec2 mCellCount{0};
    Rect mViewport;
    int mBarrier = 0;
    // Of the batch whose quads are being merged: the merged batches of its kind since the barrier when it began, in
    // order, and its grid, once one of its quads has been given a place.
    std::vector<int> mBatchesLike;
    Grid* mOwnGrid = nullptr;

    std::vector<Piece> mPieces;
    std::vector<Batch> mBatches;
    std::vector<std::uint32_t> mIndices;
};
