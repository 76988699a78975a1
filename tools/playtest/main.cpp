#include "engine/core/errors/Log.h"
#include "engine/render/Renderer.h"
#include "playtest/Options.h"
#include "playtest/ScriptRun.h"

#include <fstream>
#include <iostream>

int main(int count, char** words) {
    // As the game does, before the window starts the renderer's threads.
    Renderer::KeepFreedMemory();
    // Scripts are written and mended by reading what the game did.
    Log::printedFrom = LogLevel::Info;
    Options options;
    if (const std::optional<int> status = options.Read(count, words))
        return *status;

    std::ifstream file(options.script);
    std::istream& script = options.script == "-" ? std::cin : file;
    return RunScript(script, options);
}
