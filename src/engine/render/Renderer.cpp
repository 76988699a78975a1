#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/core/errors/Failure.h"
#include "engine/render/device/BatchMerger.h"
#include "engine/render/device/Composer.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/Programs.h"
#include "engine/render/pictures/Texture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The software renderer takes tens of megabytes for the triangles of a crowded frame and frees them once it is drawn.
// The C library would hand what is free at the top of the heap back to the system, and every page of it would fault
// in afresh in the next frame, which cost a frame of 50,000 images a third of its time. Freed memory stays instead, up
// to this much. This alone did not raise the peak of a tour of the game.
constexpr int kFreeMemoryKept = 256 << 20;
// Pictures and textures are large, and a block of more than 128 KB would be mapped afresh each time and given back
// when freed, so that opening a panel faulted in every page of its pictures twice. Up to the largest that the C
// library allows, they come from the kept memory instead, which costs 20 to 40 MB more at the peak of a tour.
constexpr int kLargestFromHeap = 32 << 20;
// The C library gives each thread that allocates a heap of its own, up to eight for every core, and each keeps what its
// thread frees. The software renderer's threads and those that read pictures side by side allocate little and seldom,
// but their heaps kept 12 to 20 MB, with under 1 MB in use. They share the main one instead.
constexpr int kHeaps = 1;
#ifdef __GLIBC__
// Memory that is touched for the first time faults in a page at a time, and pages are small: sending the splash's
// backdrop to the device took 5.5 to 6 ms, nearly all of it faults. Where the system can give larger pages to memory
// that asks for them, 2 MB each, the heap is grown by about this much at the start and asks for them. The start took
// 10 to 15 ms less, and neither peak of memory moved.
constexpr std::size_t kHeapInLargePages = 64 << 20;
constexpr std::size_t kLargePage = 2 << 20;

void AskForLargePages() {
    const auto top = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t start = top();
    // Blocks smaller than the largest taken from the heap come from its top, and go back into the memory kept.
    constexpr std::size_t kBlockCount = 4;
    constexpr std::size_t kBlock = kHeapInLargePages / kBlockCount;
    static_assert(kBlock < std::size_t{kLargestFromHeap});
    std::array<void*, kBlockCount> blocks{};
    for (void*& block : blocks)
        block = std::malloc(kBlock);
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    if (top() > first)
        madvise(reinterpret_cast<void*>(first), top() - first, MADV_HUGEPAGE);
    for (void* block : blocks)
        std::free(block);
}
#endif

std::vector<Renderer::NotingStore>& NotingStores() {
    static std::vector<Renderer::NotingStore> stores;
    return stores;
}

} // namespace

void Renderer::KeepFreedMemory() {
#ifdef __GLIBC__
    static const bool isKept = mallopt(M_TRIM_THRESHOLD, kFreeMemoryKept) != 0 &&
                               mallopt(M_MMAP_THRESHOLD, kLargestFromHeap) != 0 && mallopt(M_ARENA_MAX, kHeaps) != 0;
    (void)isKept;
    static const bool asksForLargePages = isKept && (AskForLargePages(), true);
    (void)asksForLargePages;
#endif
}

void Renderer::KeepCompiledProgramsIn(std::filesystem::path folder) {
    Programs::KeepCompiledIn(std::move(folder));
}

// Kept from frame to frame, so that drawing allocates nothing.
struct Renderer::Parts {
    Presenter present;
    Device device;
    DrawList list;
    Composer composer;
    BatchMerger merger;
    VertexStream stream;
    int drawCallCount = 0;
    std::size_t sentIndexCount = 0;
    int pictureLookUpCount = 0;
    bool hasUnshownFrame = false;

    // A window wider than the viewport shows the bar backdrops beside it.
    void Compose(const Rect& viewport, const std::optional<Rect>& window = std::nullopt) {
        const auto composeAll = [&] {
            composer.Compose(list, viewport, stream);
            if (window)
                composer.ComposeBars(*window);
        };
        // A frame that shows pictures or glyphs that are not ready yet is composed twice: the first time only notes
        // them, to be made side by side.
        PictureCache& pictures = device.Pictures();
        pictures.StartNoting();
        for (const NotingStore& store : NotingStores())
            store.startNoting();
        composeAll();
        bool hasNew = pictures.LoadNoted();
        for (const NotingStore& store : NotingStores())
            hasNew |= store.loadNoted();
        if (hasNew)
            composeAll();
        composer.ReportFailures();
        merger.Merge(stream);
    }

    void Draw(RenderTexture* target, const Color& background) {
        device.Clear(target, background);
        device.Draw(target, stream);
    }

    void Show() {
        if (!std::exchange(hasUnshownFrame, false))
            return;
        if (present)
            present();
        else
            device.WaitUntilDrawn();
    }
};

Renderer::Renderer() : mParts(std::make_unique<Parts>()) {
    KeepFreedMemory();
    sParts = mParts.get();
    for (const NotingStore& store : NotingStores())
        store.forget();
}

Renderer::~Renderer() {
    sParts = nullptr;
}

void Renderer::DrawFrame() {
    if (!sParts)
        return;
    sParts->device.Pictures().BeginFrame();
    sParts->list.Gather();
    sParts->Compose(Rect::At(Screen::Corner(), Screen::Size()), Rect{Vec2(0), Screen::WindowSize()});
    sParts->Show();
    sParts->Draw(nullptr, kBarColor);
    // So that the device draws while the next frame is composed.
    sParts->device.Flush();
    sParts->hasUnshownFrame = true;
    sParts->drawCallCount = sParts->device.TakeDrawCallCount();
    sParts->sentIndexCount = sParts->device.TakeSentIndexCount();
    sParts->pictureLookUpCount = sParts->device.Pictures().TakeLookUpCount();
}

void Renderer::ShowFrame() {
    if (sParts)
        sParts->Show();
}

void Renderer::SetPresenter(Presenter present) {
    if (sParts)
        sParts->present = std::move(present);
}

void Renderer::DrawInto(RenderTexture& target, Camera& camera) {
    if (!sParts)
        return;
    sParts->list.GatherFor(camera);
    sParts->Compose({Vec2(0), target.Size()});
    sParts->Draw(&target, Color::Clear());
}

// What the last scene freed, its pictures and the renderer's buffers among it, is kept for the frames that follow; but
// the next scene need not have the same, and would carry all of it. Handed back once it is gone, the idle hub took
// less, and the painting's peak no longer held what the adventure had freed.
void Renderer::ReleasePictures() {
    if (sParts) {
        sParts->device.Pictures().Release();
        // What the device lets go of is freed only once it has drawn.
        sParts->device.WaitUntilDrawn();
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Renderer::LetUnshownPicturesGo() {
    if (sParts)
        sParts->device.Pictures().LetUnshownGo();
}

void Renderer::ReadAhead(const Texture& picture, int copy) {
    if (picture.Stored())
        PictureCache::ReadAhead(picture.Stored(), copy);
}

void Renderer::AddNotingStore(NotingStore store) {
    if (std::ranges::find(NotingStores(), store) == NotingStores().end())
        NotingStores().push_back(store);
}

int Renderer::DrawCallCount() {
    return sParts ? sParts->drawCallCount : 0;
}

std::size_t Renderer::SentIndexCount() {
    return sParts ? sParts->sentIndexCount : 0;
}

int Renderer::PictureLookUpCount() {
    return sParts ? sParts->pictureLookUpCount : 0;
}

long Renderer::PicturePixelCount() {
    return sParts ? sParts->device.Pictures().PixelCount() : 0;
}

Bitmap Renderer::ReadWindow() {
    if (!sParts)
        throw Failure("There is no window to read");
    Bitmap bitmap = sParts->device.Read(nullptr);
    for (Pixel& pixel : bitmap.Pixels())
        pixel.a = Pixel::kFull;
    return bitmap;
}
