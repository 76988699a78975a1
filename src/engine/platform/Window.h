#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/pictures/Bitmap.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

struct WindowOptions {
    std::string title;
    // In the desktop's points. Unless given, an upright window that fits the desktop.
    std::optional<IVec2> size;
    bool isFullscreen = false;
    // Needs no display. Such a window keeps its size, and its points are pixels.
    bool isOffScreen = false;
};

// The game's window with its OpenGL ES 3 context, which is current for as long as the window lives. It has a stencil
// buffer, for masks, and no depth buffer. The renderer shows each frame, and waits for the display where the driver
// can.
class Window {
public:
    // Fails, with a sentence for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);

    IVec2 PixelSize() const;
    // Smaller than the pixel size on a dense screen. Mouse positions come in points.
    IVec2 PointSize() const;
    bool IsMinimised() const;

    void SetIcon(Bitmap picture);

private:
    struct VideoSystem {
        explicit VideoSystem(bool isOffScreen);
        ~VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
    };

    VideoSystem mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    std::optional<Renderer> mRenderer;
};
