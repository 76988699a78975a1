// Loaded into a program ahead of SDL, this ends it as soon as its first frame is drawn. So the game that is timed is
// the very one that players get.

#include "FirstFrame.h"

#include <GLES3/gl3.h>

#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(void*) {
    glFinish();
    std::_Exit(kStatusAtFirstFrame);
}
