#include "engine/render/device/Device.h"

#include "engine/core/Screen.h"
#include "engine/core/errors/Failure.h"
#include "engine/render/device/Programs.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

constexpr std::string_view kPlainShader = "<shader><pass>return Sample(_MainTex, uv) * tint;</pass></shader>";
// A plain colour reads no picture: sampling a white one cost the software renderer about a sixth of the adventure's
// frames, where two shades lie over the whole screen as a dialog goes. The colour comes out the same.
constexpr std::string_view kPlainColorShader = "<shader><pass>return tint;</pass></shader>";
constexpr std::string_view kMaskShader = R"(<shader><pass>
    if (0.5 > Sample(_MainTex, uv).a)
        discard;
    return vec4(0.0);
</pass></shader>)";

// In the order of BlendFactor.
constexpr GLenum kBlendFactors[] = {
    GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};

Material BuiltIn(std::string name, std::string_view source) {
    return Material(std::make_shared<Shader>(std::move(name), Element::Parse(source)));
}

template <auto Generate, auto Delete>
DeviceName Make() {
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](unsigned old) { Delete(1, &old); }};
}

void Switch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(StreamVertex), reinterpret_cast<void*>(offset));
}

void ApplyClip(const Clip& clip, IVec2 targetSize) {
    Switch(GL_SCISSOR_TEST, clip.scissor != Rect{Vec2(0), targetSize});
    const IVec2 corner = clip.scissor.min;
    const IVec2 size = clip.scissor.Size();
    glScissor(corner.x, corner.y, size.x, size.y);

    const bool paints = clip.action == Clip::Action::Paint;
    glColorMask(paints, paints, paints, paints);
    Switch(GL_STENCIL_TEST, !paints || clip.maskDepth > 0);
    glStencilFunc(GL_EQUAL, clip.maskDepth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : clip.action == Clip::Action::EnterMask ? GL_INCR : GL_DECR);
}

// The colour is premultiplied.
void ClearWithin(const Rect& scissor, IVec2 targetSize, const Color& color) {
    ApplyClip({scissor}, targetSize);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool IsSoftware(std::string_view renderer) {
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void ApplyBlending(const Material& material, const Batch& batch) {
    const Shader::Pass& pass = material.GetShader().Passes()[batch.pass];
    Switch(GL_BLEND, !batch.isOpaque);
    glBlendFunc(kBlendFactors[static_cast<int>(material.FactorOf(pass.source))],
                kBlendFactors[static_cast<int>(material.FactorOf(pass.target))]);
}

} // namespace

Device::Device()
    : mPlain(BuiltIn("plain", kPlainShader)), mPlainColor(BuiltIn("plain colour", kPlainColorShader)),
      mMaskShape(BuiltIn("mask", kMaskShader)), mWhite(Bitmap({1, 1}, Pixel::From(Color::White()))),
      mClear(Bitmap({1, 1})) {
    if (sCurrent)
        throw Failure("There is a graphics device already");
    sCurrent = this;
    mVertexArray = Make<glGenVertexArrays, glDeleteVertexArrays>();
    mVertexBuffer = Make<glGenBuffers, glDeleteBuffers>();
    mIndexBuffer = Make<glGenBuffers, glDeleteBuffers>();
    glBindVertexArray(mVertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer.Get());
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(StreamVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(StreamVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(StreamVertex, color));
    glDisable(GL_DITHER);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    mFlushesEarly = renderer && IsSoftware(renderer);
    // Every frame draws with it. Compiled with the device, it is ready before the first frame, while that frame's
    // pictures may still be read on another thread.
    Programs::Prepare(mPlain, 0);
}

// The context takes all its objects with it.
Device::~Device() {
    DeviceName::ForgetAll();
    sCurrent = nullptr;
}

// Four were enough, in the tour, for every scene's large pictures. A graphics card frees what is deleted by itself.
// Only a drawing made since the last time can still hold a texture, so the cache may ask as often as it lets go.
void Device::LetGoOfDeletedTextures() {
    if (!mFlushesEarly || !mHasDrawnSinceLettingGo)
        return;
    constexpr int kDrawings = 4;
    for (int i = 0; i < kDrawings; ++i) {
        Clear(&mSpent, Color::Clear());
        Flush();
    }
    mHasDrawnSinceLettingGo = false;
}

void Device::Clear(RenderTexture* target, const Color& color) {
    const IVec2 size = BindTarget(target);
    const bool isCoverage = target && target->KeptOnDevice() == Texture::Keeps::Coverage;
    ClearWithin({Vec2(0), size}, size,
                isCoverage ? Color{color.a, color.a, color.a, color.a}
                           : Color{color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

void Device::SendBaked(Bitmap block, const Material& material, RenderTexture& texture, IVec2 topLeft) {
    const Rect area = Rect::At(topLeft, block.Size());
    Texture plain(block.Size(), nullptr);
    SendReady(std::move(block), plain, {0, 0});
    // Made as the others are, it is cleared only where it is drawn, so that nothing that lay there shows through.
    if (!texture.mName)
        Create(texture, {});
    const IVec2 size = BindTarget(&texture);
    ClearWithin({{area.min.x, size.y - area.max.y}, {area.max.x, size.y - area.min.y}}, size, Color::Clear());
    texture.Draw(&plain, area, &material);
}

void Device::Draw(RenderTexture* target, const VertexStream& stream) {
    const IVec2 size = BindTarget(target);
    const auto needsStencil = [](const Batch& batch) {
        return batch.clip.action != Clip::Action::Paint || batch.clip.maskDepth > 0;
    };
    if (std::ranges::any_of(stream.Batches(), needsStencil)) {
        if (target && !target->mStencil)
            AttachStencil(*target);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    SendVertices(stream);
    mDrawCallCount += std::ssize(stream.Batches());
    IndexCutter cutter(mFlushesEarly);
    const std::span<const Batch> batches = stream.Batches();
    // Only the window's frame: a drawing into a texture is most often a few dabs of a brush or one picture.
    const bool handsOverEarly = !target && batches.size() >= kLeastBatchesToHandOverEarly;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        DrawBatch(batches[i], size, cutter);
        if (handsOverEarly && i + 1 == kBatchesHandedOverEarly)
            cutter.HandOver();
    }
}

Bitmap Device::Read(RenderTexture* target) {
    Bitmap bitmap(BindTarget(target));
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    bitmap.FlipVertically();
    // Coverage comes back in red alone.
    if (target && target->KeptOnDevice() == Texture::Keeps::Coverage)
        for (Pixel& pixel : bitmap.Pixels())
            pixel = {pixel.r, pixel.r, pixel.r, pixel.r};
    return bitmap;
}

int Device::LargestTextureSide() {
    static constexpr int kLeastOfAnyDevice = 2048;
    if (!sCurrent)
        return kLeastOfAnyDevice;
    static const int side = [] {
        GLint largest = kLeastOfAnyDevice;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        return std::max<int>(largest, kLeastOfAnyDevice);
    }();
    return side;
}

void Device::Flush() {
    glFlush();
    ++sFlushCount;
}

void Device::WaitUntilDrawn() {
    glFinish();
}

IVec2 Device::BindTarget(RenderTexture* target) {
    const IVec2 size = target ? target->Size() : Screen::WindowSize();
    // One that has not been drawn into nor read from is cleared here, where its pixels are, and not sent clear.
    const bool isNew = target && !target->mName && target->mBitmap.IsEmpty();
    if (target && !target->mFramebuffer) {
        if (isNew)
            Create(*target, {});
        else
            BindTexture(*target, 0, false);
        target->mFramebuffer = Make<glGenFramebuffers, glDeleteFramebuffers>();
        glBindFramebuffer(GL_FRAMEBUFFER, target->mFramebuffer.Get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->mName.Get(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->mFramebuffer.Get() : 0);
    glViewport(0, 0, size.x, size.y);
    mHasDrawnSinceLettingGo = true;
    if (isNew)
        ClearWithin({Vec2(0), size}, size, Color::Clear());
    return size;
}

void Device::AttachStencil(RenderTexture& target) {
    target.mStencil = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, target.mStencil.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width(), target.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.mStencil.Get());
}

void Device::SendVertices(const VertexStream& stream) {
    glBindVertexArray(mVertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, stream.Vertices().size_bytes(), stream.Vertices().data(), GL_STREAM_DRAW);
    const std::span<const std::uint32_t> indices = stream.Indices();
    if (std::ranges::equal(indices, mIndicesOnDevice))
        return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    mIndicesOnDevice.assign(indices.begin(), indices.end());
    mSentIndexCount += indices.size();
}

void Device::DrawBatch(const Batch& batch, IVec2 targetSize, IndexCutter& cutter) {
    const Material& material = batch.material                                 ? *batch.material
                               : batch.clip.action == Clip::Action::EnterMask ? mMaskShape
                               : batch.texture                                ? mPlain
                                                                              : mPlainColor;
    Programs::Use(material, batch.pass, targetSize);
    BindTextures(material, batch);
    ApplyClip(batch.clip, targetSize);
    ApplyBlending(material, batch);
    cutter.Draw(batch.firstIndex, batch.indexCount, [](std::uint32_t first, std::uint32_t count) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
    });
}
