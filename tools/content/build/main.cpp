/*
 * Takes the source, output and cache folders from the command line, runs one build over them and
 * turns the reported problems, or an exception that ends the build early, into the exit code.
 */
#include "content/build/Build.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    std::string sources;
    std::string output;
    std::string cache = Content::Cache::UsualFolder();

    CLI::App options("Builds Petalwick's content from its sources.");
    options.add_option("sources", sources, "The folder of the sources")->required();
    options.add_option("output", output, "The folder to build into; whatever else it holds is removed")->required();
    options.add_option("--cache", cache, "Where rendered pictures and sounds are kept")->capture_default_str();
    // On bad arguments or --help this macro returns from main by itself.
    CLI11_PARSE(options, argc, argv);

    try {
        Content::Build build(sources, output, cache);
        build.Run();
        return build.problems.Report();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The content build failed: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
