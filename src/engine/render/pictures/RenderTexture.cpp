/*
 * Draws into a texture on the current graphics device and reads the result back. Draw checks its
 * arguments, records one quad for each area in a vertex stream and hands that to the device; Fill
 * goes through it too.
 */
#include "engine/render/pictures/RenderTexture.h"

#include "engine/core/errors/Failure.h"
#include "engine/render/device/Device.h"
#include "engine/render/graphics/Painter.h"

void RenderTexture::Clear(Color color) {
    if (Device* device = Device::Current())
        device->Clear(this, color);
}

void RenderTexture::Draw(Texture* source, std::span<const Rect> areas, const Material* material, int pass) {
    // Checked before the device is looked up, so a wrong pass fails without a device too. Without
    // a material, 0 is the one pass.
    if (pass < 0 || pass >= (material ? std::ssize(material->GetShader().Passes()) : 1))
        throw Failure("The shader \"{}\" has no pass {}", material ? material->GetShader().Name() : "plain", pass);
    if (source == this)
        throw Failure("A texture cannot be drawn into itself");
    Device* device = Device::Current();
    if (!device)
        return;

    VertexStream stream;
    stream.Begin({Vec2(0), Size()});
    stream.SetPass(pass);
    Painter painter(stream, {}, 1, material);
    for (const Rect& area : areas) {
        // Areas are measured from the top, quads from the bottom: in a texture 100 high, 10 to 30
        // becomes 70 to 90.
        const Rect fromBottom{{area.min.x, Height() - area.max.y}, {area.max.x, Height() - area.min.y}};
        painter.DrawQuad(source, fromBottom, kWhole, Color::White());
    }
    device->Draw(this, stream);
}

void RenderTexture::Fill(Texture* source, const Material* material, int pass) {
    Draw(source, {Vec2(0), Size()}, material, pass);
}

const Bitmap& RenderTexture::Pixels() {
    Device* device = Device::Current();
    mReadBack = device ? device->Read(this) : Bitmap(Size());
    // The colours read back are multiplied by alpha, which is undone here. The next call
    // overwrites the same bitmap.
    for (Pixel& pixel : mReadBack.Pixels())
        pixel = pixel.Unpremultiplied();
    return mReadBack;
}
