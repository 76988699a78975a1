/*
 * Runs the content check from the command line: it starts the engine, mounts the built content,
 * runs the check and turns the outcome into the exit status.
 */
#include "Game.h"
#include "content/check/Check.h"
#include "engine/Engine.h"
#include "engine/core/errors/Log.h"
#include "engine/resources/Resources.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    std::string sources;
    std::string built;
    std::string code;

    CLI::App options("Checks that Petalwick's content is whole, and that all that the code names is in it.");
    options.add_option("sources", sources, "The folder of the content's sources")->required();
    options.add_option("built", built, "The folder that they were built into")->required();
    options.add_option("code", code, "The folder of the game's code")->required();
    CLI11_PARSE(options, argc, argv);

    try {
        // Declared before the check, so it is destroyed after it.
        const Engine engine;
        RegisterGameBehaviours();
        Resources::Mount(built);

        Log::isPrinted = false;
        Content::Check check(sources, code);
        check.Run();
        return check.problems.Report();
    } catch (const std::exception& failure) {
        // Reached when the check itself breaks off. Faults in the content are reported by Report
        // instead.
        fmt::print(stderr, "The content check failed: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
