#pragma once

#include "engine/render/pictures/Bitmap.h"

// The least that OpenGL needs to draw many tinted, textured quads: one buffer filled anew and one indexed draw call, or
// on a renderer without a graphics card a few calls with flushes between them. Its objects end with the context.
class BareQuads {
public:
    BareQuads(const Bitmap& picture, int count, IVec2 windowSize);

    // In pixels. The quad is as large as the picture.
    void Place(int quad, Vec2 centre, float radians);
    void Draw();
    // The same, in the pieces and with the flushes that the engine gives a renderer without a graphics card.
    void DrawFlushedAsTheEngineDoes();

    // Clears the window.
    static void BeginFrame(const Color& background);
    // Hands what is drawn to the device, and does not wait.
    static void Flush();
    // Returns when all is drawn.
    static void FinishFrame();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    void MakeBuffers(int count);
    void Prepare();

    std::vector<Vertex> mVertices;
    Vec2 mHalfSize;
    Vec2 mWindowSize;
    unsigned mProgram = 0;
    unsigned mTexture = 0;
    unsigned mVertexArray = 0;
    unsigned mVertexBuffer = 0;
};
