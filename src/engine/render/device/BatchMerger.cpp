#include "engine/render/device/BatchMerger.h"

#include "engine/render/materials/Material.h"

#include <algorithm>

namespace {

constexpr int kCellSide = 16;
constexpr std::uint32_t kIndicesOfQuad = 6;
// Fewer have nothing in between.
constexpr std::size_t kFewestBatchesToMerge = 3;

bool DrawAlike(const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.pass == b.pass && a.isOpaque == b.isOpaque && a.clip == b.clip &&
           (a.material == b.material || (a.material && b.material && *a.material == *b.material));
}

Rect BoundsOf(std::span<const std::uint32_t> indices, std::span<const StreamVertex> vertices) {
    Rect bounds = Rect::At(vertices[indices.front()].position, Vec2(0));
    for (const std::uint32_t index : indices)
        bounds = bounds.Union(Rect::At(vertices[index].position, Vec2(0)));
    return bounds;
}

} // namespace

void BatchMerger::Merge(VertexStream& stream) {
    if (stream.Batches().size() < kFewestBatchesToMerge)
        return;
    mViewport = stream.Viewport();
    mCellCount = IVec2(mViewport.Size()) / kCellSide + 1;
    mGridsInUse = 0;
    mBarrier = 0;
    mPieces.clear();
    mBatches.clear();

    for (const Batch& batch : stream.Batches()) {
        for (std::uint32_t done = 0; done < batch.indexCount; done += kIndicesOfQuad) {
            const auto indices =
                stream.Indices().subspan(batch.firstIndex + done, std::min(kIndicesOfQuad, batch.indexCount - done));
            const Rect bounds = BoundsOf(indices, stream.Vertices()).Intersection(batch.clip.scissor);
            // Asked this way round, a place that is no number is left out too.
            if (!(bounds.Width() > 0 && bounds.Height() > 0))
                continue;
            // Nothing may be moved past a change of mask.
            const int merged = batch.clip.action == Clip::Action::Paint ? Assign(batch, bounds) : AssignBarrier(batch);
            mBatches[merged].indexCount += indices.size();
            mBatches[merged].isReduced |= batch.isReduced;
            mPieces.push_back({indices, merged});
        }
    }
    SortIndices();
    stream.Rearrange(mBatches, mIndices);
}

int BatchMerger::Assign(const Batch& batch, const Rect& bounds) {
    const auto cellOf = [this](Vec2 point) {
        return glm::clamp(IVec2(point - mViewport.min) / kCellSide, IVec2(0), mCellCount - 1);
    };
    const IVec2 first = cellOf(bounds.min);
    const IVec2 last = cellOf(bounds.max);
    const auto row = [&](Grid& grid, int y) {
        return std::span(grid.lastBatchInCell).subspan(y * mCellCount.x + first.x, last.x - first.x + 1);
    };

    Grid& own = GridFor(batch.clip.scissor);
    int earliest = mBarrier;
    for (Grid& grid : std::span(mGrids).first(mGridsInUse)) {
        if (grid.latest <= earliest || grid.scissor.Intersection(batch.clip.scissor).IsEmpty())
            continue;
        for (int y = first.y; y <= last.y; ++y)
            earliest = std::max(earliest, std::ranges::max(row(grid, y)));
    }
    const int merged = FirstBatchLike(batch, earliest);
    for (int y = first.y; y <= last.y; ++y)
        std::ranges::fill(row(own, y), merged);
    own.latest = std::max(own.latest, merged);
    return merged;
}

int BatchMerger::AssignBarrier(const Batch& batch) {
    int earliest = mBarrier;
    for (const Grid& grid : std::span(mGrids).first(mGridsInUse))
        earliest = std::max(earliest, grid.latest);
    return mBarrier = FirstBatchLike(batch, earliest);
}

BatchMerger::Grid& BatchMerger::GridFor(const Rect& scissor) {
    for (Grid& grid : std::span(mGrids).first(mGridsInUse))
        if (grid.scissor == scissor)
            return grid;
    if (mGridsInUse == kMostGrids) {
        Grid& shared = mGrids.back();
        shared.scissor = shared.scissor.Union(scissor);
        return shared;
    }
    if (mGrids.size() == mGridsInUse)
        mGrids.emplace_back();
    Grid& grid = mGrids[mGridsInUse++];
    grid.scissor = scissor;
    grid.lastBatchInCell.assign(mCellCount.x * mCellCount.y, 0);
    grid.latest = 0;
    return grid;
}

// Begins a new one if there is none.
int BatchMerger::FirstBatchLike(const Batch& batch, int earliest) {
    int index = earliest;
    while (index < std::ssize(mBatches) && !DrawAlike(mBatches[index], batch))
        ++index;
    if (index == std::ssize(mBatches))
        mBatches.push_back({batch.texture, batch.material, batch.pass, batch.clip, batch.isOpaque});
    return index;
}

void BatchMerger::SortIndices() {
    std::uint32_t total = 0;
    for (Batch& batch : mBatches) {
        batch.firstIndex = total;
        total += std::exchange(batch.indexCount, 0);
    }
    mIndices.resize(total);
    for (const Piece& piece : mPieces) {
        Batch& batch = mBatches[piece.batch];
        std::ranges::copy(piece.indices, mIndices.begin() + batch.firstIndex + batch.indexCount);
        batch.indexCount += piece.indices.size();
    }
}
