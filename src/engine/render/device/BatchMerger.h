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

    int Assign(const Batch& batch, const Rect& bounds);
    int FirstBatchLike(const Batch& batch, int earliest);
    void SortIndices();

    // The target in coarse cells, each with the last merged batch that draws in it.
    std::vector<int> mLastBatchInCell;
    IVec2 mCellCount{0};
    Rect mViewport;

    std::vector<Piece> mPieces;
    std::vector<Batch> mBatches;
    std::vector<std::uint32_t> mIndices;
};
