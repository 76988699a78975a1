#pragma once

#include "engine/render/pictures/Bitmap.h"

class Material;
class Texture;

// In pixels of the target, with a premultiplied colour.
struct StreamVertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
};

// Which pixels may be drawn. The stencil buffer counts the shape masks that each pixel lies inside.
struct Clip {
    // EnterMask and LeaveMask change the count instead of the picture.
    enum class Action { Paint, EnterMask, LeaveMask };

    // In whole pixels.
    Rect scissor;
    int maskDepth = 0;
    Action action = Action::Paint;

    bool operator==(const Clip&) const = default;
};

// The triangles of one draw call.
struct Batch {
    Texture* texture = nullptr;
    const Material* material = nullptr;
    int pass = 0;
    Clip clip;
    bool isOpaque = false;
    // Something in it is shown at less than half its size in pixels.
    bool isReduced = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// All that one picture is made of, in drawing order, cut into as few batches as that order allows.
class VertexStream {
public:
    // Starts afresh, keeping the memory.
    void Begin(const Rect& viewport);
    const Rect& Viewport() const { return mViewport; }

    // Both hold for what is added from now on.
    void SetClip(const Clip& clip) {
        mClip = clip;
        mMayContinueBatch = !mBatches.empty() && mBatches.back().clip == clip && mBatches.back().pass == mPass;
    }
    void SetPass(int pass);

    // The batch that the next triangles join.
    Batch& BatchFor(Texture* texture, const Material* material, bool isOpaque) {
        if (!mMayContinueBatch || mBatches.back().texture != texture || mBatches.back().material != material ||
            mBatches.back().isOpaque != isOpaque)
            StartBatch(texture, material, isOpaque);
        return mBatches.back();
    }
    std::uint32_t VertexCount() const { return mVertexCount; }
    // Both answer room that the caller fills.
    StreamVertex* AddVertices(std::size_t count) { return Extend(mVertices, mVertexCount, count); }
    std::uint32_t* AddIndices(std::size_t count) {
        mBatches.back().indexCount += count;
        return Extend(mIndices, mIndexCount, count);
    }

    // Draws the same vertices in other batches, which have no more indices than before. Nothing may be added after it.
    void Rearrange(std::span<const Batch> batches, std::span<const std::uint32_t> indices);

    std::span<const StreamVertex> Vertices() const { return {mVertices.data(), mVertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {mIndices.data(), mIndexCount}; }
    std::span<const Batch> Batches() const { return mBatches; }

private:
    void StartBatch(Texture* texture, const Material* material, bool isOpaque);

    template <class T>
    static T* Extend(std::vector<T>& store, std::uint32_t& used, std::size_t count) {
        used += count;
        if (used > store.size())
            store.resize(2 * used);
        return store.data() + used - count;
    }

    std::vector<StreamVertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<Batch> mBatches;
    std::uint32_t mVertexCount = 0;
    std::uint32_t mIndexCount = 0;
    Rect mViewport;
    Clip mClip;
    int mPass = 0;
    bool mMayContinueBatch = false;
};
