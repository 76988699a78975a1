#pragma once

#include "engine/render/pictures/Bitmap.h"

#include <filesystem>
#include <functional>
#include <memory>

class Camera;
class RenderTexture;
class Texture;

// Draws the world with the current graphics context. The window makes one, which lives as long as the context does.
// Without one nothing is drawn, and everything else works all the same.
class Renderer {
public:
    // What shows beside the game in a wide window, and where nothing is drawn.
    static constexpr Color kBarColor{0.36f, 0.29f, 0.42f};

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;

    // Keeps freed memory in the process, which the software renderer needs to be quick, in one heap that all threads
    // share. Its first 64 MB ask to fault in by the large page, where the system has them. The C library's settings
    // may change only while no other thread runs, so a program with threads calls this first; the first renderer does
    // it otherwise.
    static void KeepFreedMemory();
    // Keeps the programs that the device compiles in that folder, so that a later run takes them from there instead of
    // compiling them again. Set before the window is made, as its device compiles the first at once.
    static void KeepCompiledProgramsIn(std::filesystem::path folder);

    // Draws all cameras into the window. The frame before is shown only now, once this one is composed and before it is
    // drawn, unless ShowFrame has shown it: composing then overlaps the device drawing the frame before, which a
    // renderer without a graphics card does on threads of its own, and a frame of 5,000 images takes 4.3 ms in place
    // of 4.9.
    static void DrawFrame();
    // Shows the frame last drawn into the window, unless it has been shown. A loop with time to spare before its next
    // frame calls this, so that what was drawn shows at once.
    static void ShowFrame();
    // How the window shows what has been drawn into it. Without one, as off the screen, a frame is only waited for.
    using Presenter = std::function<void()>;
    static void SetPresenter(Presenter present);
    // Draws what one camera sees, over a clear background.
    static void DrawInto(RenderTexture& target, Camera& camera);
    // Makes room on the device for the sprites of another scene, and hands back to the system the memory that the last
    // one freed.
    static void ReleasePictures();
    // Lets go of the pictures that the last frame did not show, before a moment that brings many new ones at once.
    static void LetUnshownPicturesGo();
    // Reads that copy of a picture that the first frame will show, ready for the device, on the thread that calls it
    // and no other, as while the window opens. It needs no renderer yet. The next frame that shows pictures not yet on
    // the device takes it in place of reading it again, and lets it go if that frame does not show it.
    static void ReadAhead(const Texture& picture, int copy);
    // Of the last frame, into textures as well as the window.
    static int DrawCallCount();
    // Of the last frame too: the indices sent to the device, which keeps those that have not changed, and the
    // pictures looked up in the picture cache, which each texture remembers its place in.
    static std::size_t SentIndexCount();
    static int PictureLookUpCount();
    // The pixels that the device holds for pictures now.
    static long PicturePixelCount();

    // A store beside the pictures that graphics fill as they draw, as the glyphs are. A frame that finds something
    // missing is composed twice: the first time each store only notes what is missing, and then makes it all at once.
    struct NotingStore {
        void (*startNoting)();
        bool (*loadNoted)(); // whether there was anything to make
        // A new device has none of what the store put on the one before.
        void (*forget)();
        bool operator==(const NotingStore&) const = default;
    };
    // Once is enough, even before main; the store stays for the rest of the process.
    static void AddNotingStore(NotingStore store);

    // The whole window, bars included. Read it before the frame is shown.
    static Bitmap ReadWindow();

private:
    struct Parts;

    static inline Parts* sParts = nullptr;
    std::unique_ptr<Parts> mParts;
};
