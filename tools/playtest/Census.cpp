#include "playtest/Census.h"

#include "engine/render/pictures/Texture.h"
#include "engine/scene/World.h"
#include "engine/text/fonts/GlyphPages.h"
#include "engine/tween/Tween.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"

#include <fmt/core.h>
#include <malloc.h>

using namespace GameFramework;

namespace {

// What is in use, unlike the resident size, which also holds what has been freed. A sanitizer's heap is not seen.
std::size_t HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

} // namespace

std::string TakeCensus() {
    return fmt::format(
        "nodes={} textures={} glyph_pages={} resources={} timers={} calls={} tweens={} handlers={} heap_kb={}",
        World::NodeCount(), Texture::Count(), GlyphPages::PageCount(), Resources::LoadedCount(),
        Timer::Instance().Count(), Scheduler::Count(), Tween::Count(), EventManager::Instance().HandlerCount(),
        HeapKilobytes());
}
