// Loaded into a program ahead of SDL, this ends it as soon as its first frame is drawn. So the game that is timed is
// the very one that players get. The time is told before the program ends, since a player never waits for that.

#include "FirstFrame.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(void*) {
    glFinish();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* descriptor = std::getenv(kFirstFrameTimeVariable)) {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%lld", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
        if (write(std::atoi(descriptor), text, length) != length)
            std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(kStatusAtFirstFrame);
}
