/*
 * Draws many turned copies of one picture with plain OpenGL calls. The constructor needs a current
 * context and makes the program, the texture and the buffers once. Place then changes positions in
 * main memory only, and either way of drawing uploads all the vertices first. A frame begins with
 * BeginFrame, which clears the window, then draws, and ends with Flush or FinishFrame.
 */
#include "bench/measuring/BareQuads.h"

#include "engine/render/device/Device.h"

#include <GLES3/gl3.h>

#include <cmath>

namespace {

// The three locations are the ones that MakeBuffers describes.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
out vec2 uv;
out vec4 tint;
void main() { uv = aUv; tint = aTint; gl_Position = vec4(aPosition, 0.0, 1.0); })";

// The sampler is never set, so it keeps its initial value of 0 and reads texture unit 0, which
// BeginFrame makes the active one.
constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
in vec2 uv;
in vec4 tint;
out vec4 oColor;
void main() { oColor = texture(uPicture, uv) * tint; })";

// In order round the quad, so that corners 0, 1, 2 and 0, 2, 3 make its two triangles. They serve
// as texture coordinates too.
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, kind == GL_VERTEX_SHADER ? &kVertexSource : &kFragmentSource, nullptr);
        glCompileShader(stage);
        glAttachShader(program, stage);
    }
    glLinkProgram(program);
    return program;
}

// Works on a copy of its own, since it changes the pixels. OpenGL takes the first row as the
// bottom one, hence the flip, and the blending in Prepare expects colours already multiplied by
// their alpha.
GLuint MakeTexture(Bitmap picture) {
    picture.FlipVertically();
    for (Pixel& pixel : picture.Pixels())
        pixel = pixel.Premultiplied();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The initial filter wants mipmaps. With this single level the texture would count as
    // incomplete and be sampled as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    return texture;
}

} // namespace

BareQuads::BareQuads(const Bitmap& picture, int count, IVec2 windowSize)
    : mHalfSize(Vec2(picture.Size()) * 0.5f), mWindowSize(windowSize), mProgram(MakeProgram()),
      mTexture(MakeTexture(picture)) {
    // Coordinates and tint stay as they are set here. Until a quad is placed its four corners lie
    // on one point, so it covers no pixels.
    for (int quad = 0; quad < count; ++quad)
        for (const Vec2 corner : kCorners)
            mVertices.push_back({Vec2(0), corner, Pixel::From(Color::White())});
    MakeBuffers(count);
}

void BareQuads::MakeBuffers(int count) {
    std::vector<GLuint> indices;
    // Quad 1 owns vertices 4 to 7 and gets the indices 4, 5, 6, 4, 6, 7.
    for (int quad = 0; quad < count; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(4 * quad + corner);

    GLuint indexBuffer = 0;
    glGenVertexArrays(1, &mVertexArray);
    // Bound first because it records the index buffer and the attributes set below. Prepare then
    // has only to bind it again.
    glBindVertexArray(mVertexArray);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    const auto describe = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // Each attribute remembers the array buffer bound at this moment, though its storage comes
        // only in Prepare. Whatever is not a float is normalised, so a colour byte of 255 reaches
        // the shader as 1.
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

// Turns the corners about the centre, then maps window pixels to the range from -1 to 1. In a
// window 800 wide, an unturned quad of 16 pixels centred at 400 has its right edge at 408, which
// becomes 408 * 2 / 800 - 1 = 0.02. The number of the quad must be below the count given to the
// constructor.
void BareQuads::Place(int quad, Vec2 centre, float radians) {
    const Vec2 across(std::cos(radians), std::sin(radians));
    const Affine placement{across, {-across.y, across.x}, centre};
    const Vec2 scale = 2.0f / mWindowSize;
    for (int corner = 0; corner < 4; ++corner)
        mVertices[4 * quad + corner].position =
            placement.Point((kCorners[corner] * 2.0f - 1.0f) * mHalfSize) * scale - 1.0f;
}

void BareQuads::BeginFrame(const Color& background) {
    // The engine may have drawn with the same context.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clearing heeds the scissor and the colour mask, so leftovers of either would leave part of
    // the old picture.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(true, true, true, true);
    glActiveTexture(GL_TEXTURE0);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Hands the commands over without waiting for them, whereas FinishFrame returns only when they are
// done.
void BareQuads::Flush() {
    glFlush();
}

void BareQuads::FinishFrame() {
    glFinish();
}

void BareQuads::Prepare() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(mProgram);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // New storage for each frame lets the driver keep the old one for a frame that is still being
    // drawn.
    glBufferData(GL_ARRAY_BUFFER, std::span(mVertices).size_bytes(), mVertices.data(), GL_STREAM_DRAW);
}

void BareQuads::Draw() {
    Prepare();
    // Four vertices stand for six indices: 5,000 quads have 20,000 vertices and 30,000 indices.
    glDrawElements(GL_TRIANGLES, mVertices.size() / 4 * 6, GL_UNSIGNED_INT, nullptr);
}

void BareQuads::DrawFlushedAsTheEngineDoes() {
    Prepare();
    // The same indices in the pieces that the cutter chooses. OpenGL wants the start of a piece in
    // bytes, so index 6 is at offset 24.
    Device::IndexCutter(true).Draw(0, mVertices.size() / 4 * 6, [](std::uint32_t first, std::uint32_t count) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(GLuint)));
    });
}
