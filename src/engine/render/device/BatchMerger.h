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
    int FirstBatchLike(const Batch& batch, int earliest);
    void SortIndices();

    std::vector<Grid> mGrids;
    std::size_t mGridsInUse = 0;
    IVec2 mCellCount{0};
    Rect mViewport;
    int mBarrier = 0;

    std::vector<Piece> mPieces;
    std::vector<Batch> mBatches;
    std::vector<std::uint32_t> mIndices;
};
