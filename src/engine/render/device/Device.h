#pragma once

#include "engine/render/device/PictureCache.h"
#include "engine/render/device/VertexStream.h"
#include "engine/render/materials/Material.h"
#include "engine/render/pictures/RenderTexture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The graphics device behind the current context. A target of null is the window. Each call sets all the state that it
// depends on.
class Device {
public:
    // A renderer without a graphics card sets up each triangle on the thread that draws it, and fills the pixels on
    // threads of its own only once it is flushed. Flushed after every so many indices, it fills what it has set up
    // while the rest is set up, which took a frame of 5,000 images from 6.4 to 4.7 ms; flushing after 3,000 or 12,000
    // overlapped less. A few flushes are enough to keep its threads busy; flushing all through a crowd of 50,000 images
    // cost it 5 ms. A graphics card needs no such help, and one that draws in tiles would pay for it.
    static constexpr std::uint32_t kIndicesBetweenFlushes = 6000;
    static constexpr int kMostFlushes = 4;
    static_assert(kIndicesBetweenFlushes % 3 == 0);
    // A frame of many draw calls spends long setting them up, 11 µs each for a small one, while the renderer's threads
    // wait. Its first four, most often the four pieces of its backdrop around a dialog's frame, which fill much, are
    // handed over at once, as one of the flushes. Handed over after its second, the fairy book's frame, then of up to
    // 26, went from a median of 1.63 times the floor to 1.53, and the wardrobe's, of up to 21, from 1.22 to 1.14; after
    // its fourth, the book's 99th percentile went from 1.55 to 1.50, and its median frame from 1.39 times the floor to
    // 1.36, with the other scenes as they were. A frame of few gains less than a hand-over costs: the egg nest's, of 9,
    // went from 1.16 to 1.23.
    static constexpr std::size_t kLeastBatchesToHandOverEarly = 16;
    static constexpr std::size_t kBatchesHandedOverEarly = 4;

    // Cuts the batches of one drawing, one after another, into the pieces between those flushes, and flushes where one
    // is due. Every batch is whole triangles, and so is the number between flushes, so that the pieces are too. Without
    // flushes each batch is one piece.
    class IndexCutter {
    public:
        explicit IndexCutter(bool flushesEarly) : mFlushesLeft(flushesEarly ? kMostFlushes : 0) {}

        // Flushes now, as one of the flushes, and counts the indices afresh from here; nothing, if nothing has been
        // drawn since the last.
        void HandOver() {
            if (!mFlushesLeft || mUnflushed == 0)
                return;
            Device::Flush();
            mUnflushed = 0;
            --mFlushesLeft;
        }

        // Calls drawPiece(first, count) for each piece of those indices.
        template <class DrawPiece>
        void Draw(std::uint32_t first, std::uint32_t count, const DrawPiece& drawPiece) {
            for (std::uint32_t done = 0; done < count;) {
                const std::uint32_t left = count - done;
                const std::uint32_t piece = mFlushesLeft ? std::min(left, kIndicesBetweenFlushes - mUnflushed) : left;
                drawPiece(first + done, piece);
                done += piece;
                mUnflushed += piece;
                if (mFlushesLeft && mUnflushed == kIndicesBetweenFlushes)
                    HandOver();
            }
        }

    private:
        int mFlushesLeft;
        std::uint32_t mUnflushed = 0;
    };

    Device();
    ~Device();

    // Null while there is no graphics context.
    static Device* Current() { return sCurrent; }

    void Clear(RenderTexture* target, const Color& color);
    void Draw(RenderTexture* target, const VertexStream& stream);
    // With premultiplied alpha.
    Bitmap Read(RenderTexture* target);
    // Hands all that has been drawn to the device, and does not wait.
    static void Flush();
    // The flushes since it was last asked, however they came.
    static int TakeFlushCount() { return std::exchange(sFlushCount, 0); }
    void WaitUntilDrawn();
    // The software renderer holds on to the textures that its last few drawings read, deleted or not, until it has made
    // a few more: the last scene's large pictures stayed in memory after the cache had let them go. Drawings of nothing
    // much, each handed over, make it let go of them. Other devices need none.
    void LetGoOfDeletedTextures();
    // The draw calls made since it was last asked, into any target. A batch that is drawn in pieces counts once.
    int TakeDrawCallCount() { return std::exchange(mDrawCallCount, 0); }
    // The indices sent to the device since it was last asked: only those that differ from what it holds.
    std::size_t TakeSentIndexCount() { return std::exchange(mSentIndexCount, 0); }

    PictureCache& Pictures() { return mPictures; }
    // Of the current device; without one, the least that every device takes.
    static int LargestTextureSide();
    // For a texture that keeps no pixels in main memory. What has not been sent to it is undefined.
    void Send(Bitmap block, Texture& texture, IVec2 topLeft) {
        SendReady(ForDevice(std::move(block)), texture, topLeft);
    }
    // The same, for a block that ForDevice has made ready.
    void SendReady(Bitmap block, Texture& texture, IVec2 topLeft);
    // The same, drawn through the material on the way, which must colour each pixel by itself alone. It is drawn
    // into the texture, so that nothing waits for the device.
    void SendBaked(Bitmap block, const Material& material, RenderTexture& texture, IVec2 topLeft);
    // Makes all of a texture that keeps no pixels in main memory clear on the device, by sending it clear pixels. A
    // texture that is only read is made clear so, and not cleared as a target: the software renderer made the first
    // drawing in every frame that read such a texture, once cleared, wait 1 to 2.5 ms for all drawn before it.
    void SendClear(Texture& texture);
    // Premultiplies a picture and turns it bottom row first, as the device takes it. Needing no context, it may run on
    // any thread.
    static Bitmap ForDevice(Bitmap bitmap);

private:
    // Answers the target's size.
    IVec2 BindTarget(RenderTexture* target);
    void AttachStencil(RenderTexture& target);
    void SendVertices(const VertexStream& stream);
    void DrawBatch(const Batch& batch, IVec2 targetSize, IndexCutter& cutter);

    void BindTextures(const Material& material, const Batch& batch);
    void BindTexture(Texture& texture, int unit, bool isReduced);
    // With pixels ready for the device, which it may overwrite, or none.
    void Create(Texture& texture, std::span<Pixel> pixels);

    static inline Device* sCurrent = nullptr;
    static inline int sFlushCount = 0;

    DeviceName mVertexArray;
    DeviceName mVertexBuffer;
    DeviceName mIndexBuffer;
    Material mPlain;
    Material mPlainColor;
    Material mMaskShape;
    Texture mWhite;
    Texture mClear;
    // Cleared by LetGoOfDeletedTextures, and never shown.
    RenderTexture mSpent{IVec2(1)};
    PictureCache mPictures{*this};
    // Only the software renderers are flushed before they would flush themselves.
    bool mFlushesEarly = false;
    // Into any target, since LetGoOfDeletedTextures last made its drawings.
    bool mHasDrawnSinceLettingGo = false;
    int mDrawCallCount = 0;
    // What the index buffer holds. A frame mostly draws the same quads as the one before, whose indices are the same.
    std::vector<std::uint32_t> mIndicesOnDevice;
    std::size_t mSentIndexCount = 0;
};
