/*
 * Runs one attack, named on the command line, for a bounded number of trials and turns the outcome
 * into an exit status. The options become a Round, which the chosen function receives and which
 * gives the verdict at the end. An exception that gets out of the attack is logged and counts as a
 * failure too.
 */
#include "attacks/saves/Attacks.h"
#include "attacks/saves/Round.h"
#include "engine/core/errors/Log.h"
#include "engine/platform/CommandLine.h"

int main(int count, char** words) {
    // The games that it plays are watched through their logs, which must hold every line.
    Log::printedFrom = LogLevel::Info;
    // The keys are also the words that the command line accepts, so the lookup by name further
    // down cannot miss.
    const std::map<std::string, void (*)(Round&)> attacks{{"kills", AttackWithKills},
                                                          {"disk", AttackWithFailingDisk},
                                                          {"damage", AttackWithDamage},
                                                          {"fuzz", AttackWithFuzzer},
                                                          {"endings", AttackWithEndings}};
    std::string name;
    int trials = 10;
    std::uint64_t seed = 1;
    // Unless --seconds is given the limit is some 68 years, so in practice the number of trials
    // ends the run.
    int seconds = std::numeric_limits<int>::max();

    CLI::App line("Tries to lose a player's progress. docs/attacks.md tells how.", "attack");
    line.add_option("ATTACK", name)->required()->check(CLI::IsMember(attacks));
    line.add_option("--count", trials, "How many trials; else 10")->check(CLI::PositiveNumber);
    line.add_option("--seed", seed, "Seeds the attack's choices; else 1");
    line.add_option("--seconds", seconds, "Begins no trial after this long")->check(CLI::PositiveNumber);
    if (const std::optional<int> status = ParseCommandLine(line, count, words))
        return *status;

    try {
        Round round(trials, seed, std::chrono::seconds(seconds));
        attacks.at(name)(round);
        return round.Report() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
