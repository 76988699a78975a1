#include "engine/render/device/VertexStream.h"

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
    mMayContinueBatch = false;
}

void VertexStream::StartBatch(Texture* texture, const Material* material, bool isOpaque) {
    mBatches.push_back({texture, material, mPass, mClip, isOpaque, false, mIndexCount});
    mMayContinueBatch = true;
}
