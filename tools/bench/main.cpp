/*
 * Offers each benchmark as a subcommand and runs the one that was asked for. Parsing only stores
 * the choice and fills in the options; the benchmark starts after that, once the window size is
 * settled. The exit status tells wrong use from a benchmark that failed.
 */
#include "bench/Benchmarks.h"
#include "engine/core/errors/Failure.h"
#include "engine/platform/CommandLine.h"
#include "engine/render/Renderer.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    // As the game does, before any window starts the renderer's threads. The games that are measured inherit it.
    Renderer::KeepFreedMemory();
    constexpr int kWrongUse = 2;
    std::function<void()> chosen;
    PlayOptions play;
    CLI::App app("Measures the game and its engine, without a display. docs/speed.md explains the figures.");
    // Exactly one, so a parse that succeeds has always set the choice.
    app.require_subcommand(1);
    // The benchmark is copied into the callback, because the parameter is gone by the time of
    // parsing.
    const auto offer = [&](const char* name, const char* description, std::function<void()> benchmark) {
        return app.add_subcommand(name, description)->callback([&chosen, benchmark] { chosen = benchmark; });
    };
    // Many short turns, so that whatever else the machine does slows both sides alike.
    int spriteRounds = 61;
    // Reads the number of rounds by reference when it runs, and so sees what the option has set.
    CLI::App* const sprites = offer("sprites", "5,000 turning images, against the same quads in bare OpenGL",
                                    [&] { BenchSprites(spriteRounds); });
    sprites->add_option("--rounds", spriteRounds, "How many turns of each side; else 61")->check(CLI::PositiveNumber);
    CLI::App* const scenes = offer("scenes", "Each scene in a busy moment", [&] { BenchScenes(play); });
    offer("start", "The time to the first frame, against a bare window", BenchStart);
    CLI::App* const loads = offer("loads", "Scene changes and opening panels", [&] { BenchLoads(play); });
    offer("scaling", "From 1,000 nodes to 50,000, shown and hidden", BenchScaling);
    offer("memory", "The peak over a tour of all scenes, and in the idle hub", BenchMemory);
    offer("still", "The allocations of screens that nobody touches", BenchStill);
    offer("minimised", "The processor time of a minimised game", BenchMinimised);
    scenes->add_option("NAME", play.only, "Only this one");
    scenes->add_flag("--frames", play.printsFrames,
                     "Each frame's median time too, with its draw calls and allocations");
    std::optional<IVec2> size;
    // Both commands write to the same options, which is no conflict since only one of them can be
    // given.
    for (CLI::App* const command : {scenes, loads}) {
        command->add_option("--rounds", play.rounds, "How often to play; else 3")->check(CLI::PositiveNumber);
        AddSizeOption(*command, size);
    }

    try {
        app.parse(argc, argv);
        // Has to come before the benchmark runs, as that reads the options by reference. Without a
        // size the default stays.
        play.windowSize = size.value_or(play.windowSize);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as an error, but with code 0. All other parse errors become
        // 2, and a failed benchmark gives 1.
        return app.exit(error) == 0 ? 0 : kWrongUse;
    }
    return Guarded(chosen) ? 0 : 1;
}
