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
        NoteBatchesLike(batch);
        mOwnGrid = nullptr;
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
    const IVec2 first = CellOf(bounds.min);
    const IVec2 last = CellOf(bounds.max);

    // The grid of the batch's scissor is the same for all its quads. Only GridFor adds grids, and only here, so that
    // it stays where it is until the next batch.
    if (!mOwnGrid)
        mOwnGrid = &GridFor(batch.clip.scissor);
    Grid& own = *mOwnGrid;
    // Once something later than the last batch of its kind meets the quad, it begins a new one, whatever else does.
    // What a grid holds lies in the cells of its scissor, since every quad that it holds is cut by that.
    int earliest = mBarrier;
    for (Grid& grid : std::span(mGrids).first(mGridsInUse)) {
        if (earliest > LastLike())
            break;
        const IVec2 from = glm::max(first, grid.firstCell);
        const IVec2 to = glm::min(last, grid.lastCell);
        if (grid.latest <= earliest || from.x > to.x || from.y > to.y ||
            grid.scissor.Intersection(batch.clip.scissor).IsEmpty())
            continue;
        for (int y = from.y; y <= to.y && earliest <= LastLike(); ++y)
            for (const int cell : RowOf(grid, y, from.x, to.x))
                earliest = std::max(earliest, cell);
    }
    const int merged = FirstBatchLike(batch, earliest);
    for (int y = first.y; y <= last.y; ++y)
        std::ranges::fill(RowOf(own, y, first.x, last.x), merged);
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
        shared.firstCell = CellOf(shared.scissor.min);
        shared.lastCell = CellOf(shared.scissor.max);
        return shared;
    }
    if (mGrids.size() == mGridsInUse)
        mGrids.emplace_back();
    Grid& grid = mGrids[mGridsInUse++];
    // A grid kept from a frame of the same viewport is cleared only in the cells of the scissor that it had, which is
    // all that it drew in, and in most is a small part.
    if (grid.cellCount != mCellCount) {
        grid.cellCount = mCellCount;
        grid.lastBatchInCell.assign(std::size_t(mCellCount.x) * mCellCount.y, 0);
    } else {
        for (int y = grid.firstCell.y; y <= grid.lastCell.y; ++y)
            std::ranges::fill(RowOf(grid, y, grid.firstCell.x, grid.lastCell.x), 0);
    }
    grid.scissor = scissor;
    grid.firstCell = CellOf(scissor.min);
    grid.lastCell = CellOf(scissor.max);
    grid.latest = 0;
    return grid;
}

std::span<int> BatchMerger::RowOf(Grid& grid, int y, int firstX, int lastX) const {
    return std::span(grid.lastBatchInCell).subspan(y * mCellCount.x + firstX, lastX - firstX + 1);
}

IVec2 BatchMerger::CellOf(Vec2 point) const {
    return glm::clamp(IVec2(point - mViewport.min) / kCellSide, IVec2(0), mCellCount - 1);
}

// Begins a new one if there is none.
int BatchMerger::FirstBatchLike(const Batch& batch, int earliest) {
    const auto found = std::ranges::find_if(mBatchesLike, [earliest](int like) { return like >= earliest; });
    if (found != mBatchesLike.end())
        return *found;
    mBatchesLike.push_back(static_cast<int>(mBatches.size()));
    mBatches.push_back({batch.texture, batch.material, batch.pass, batch.clip, batch.isOpaque});
    return mBatchesLike.back();
}

// Those before the barrier cannot be joined again.
void BatchMerger::NoteBatchesLike(const Batch& batch) {
    mBatchesLike.clear();
    for (int index = mBarrier; index < std::ssize(mBatches); ++index)
        if (DrawAlike(mBatches[index], batch))
            mBatchesLike.push_back(index);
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
