/*
 * Resets the stream for a new picture and settles where one batch must end and the next begin.
 */
#include "engine/render/device/VertexStream.h"

#include <algorithm>

void VertexStream::Begin(const Rect& viewport) {
    mBatches.clear();
    mVertexCount = 0;
    mIndexCount = 0;
    mViewport = viewport;
    mPass = 0;
    SetClip({viewport});
}

void VertexStream::SetPass(int pass) {
    mPass = pass;
    // BatchFor does not compare passes, so this flag keeps triangles of the new pass out of the
    // old batch.
    mMayContinueBatch = false;
}

void VertexStream::Rearrange(std::span<const Batch> batches, std::span<const std::uint32_t> indices) {
    mBatches.assign(batches.begin(), batches.end());
    std::ranges::copy(indices, mIndices.begin());
    mIndexCount = indices.size();
}

void VertexStream::StartBatch(Texture* texture, const Material* material, bool isOpaque) {
    mBatches.push_back({texture, material, mPass, mClip, isOpaque, false, mIndexCount});
    mMayContinueBatch = true;
}
