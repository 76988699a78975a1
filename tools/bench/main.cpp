#include "Benchmarks.h"
#include "engine/core/Failure.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    constexpr int kWrongUse = 2;
    void (*chosen)() = nullptr;
    CLI::App app("Measures the game's engine, without a display.");
    app.require_subcommand(1);
    const auto offer = [&](const char* name, const char* description, void (*benchmark)()) {
        app.add_subcommand(name, description)->callback([&chosen, benchmark] { chosen = benchmark; });
    };
    offer("sprites", "5,000 turning images, against the same quads in bare OpenGL", BenchSprites);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kWrongUse;
    }
    return Guarded(chosen) ? 0 : 1;
}
