/*
 * Plays a script against a Player and turns what goes wrong into complaints and an exit status.
 * Lines are played until the script ends, a command sets an ending or something throws. An
 * exception is kept as the run's failure and reported after the errors that the game logged.
 */
#include "playtest/ScriptRun.h"

#include "engine/storage/TemporaryFolder.h"
#include "playtest/ErrorWatch.h"
#include "playtest/Player.h"
#include "playtest/commands/Commands.h"

#include <cstdio>
#include <cstdlib>

namespace {

class ScriptRun {
public:
    explicit ScriptRun(Options options) : mOptions(std::move(options)) {}

    int Run(std::istream& script) {
        try {
            if (!script)
                throw Failure("the script cannot be read");
            // Must be settled before the Player is built, since that locks the folder and starts
            // the game with it.
            if (mOptions.dataFolder.empty())
                mOptions.dataFolder = mTemporaryData.emplace().Path();
            // Lives only inside the try block, so the game has ended before Report runs, and
            // errors logged on the way out still count.
            Player player(mOptions, mErrors);
            PlayLines(script, player);
            if (player.GetEnding() == Ending::Kill)
                Kill();
        } catch (const std::exception& failure) {
            mFailure = failure.what();
        }
        return Report();
    }

private:
    void PlayLines(std::istream& script, Player& player) {
        while (player.GetEnding() == Ending::None && std::getline(script, mLine)) {
            // Set before the command runs, so that its errors carry its line. Blank lines are
            // counted too.
            mErrors.SetLine(++mLineNumber);
            if (const std::vector<std::string> words = SplitIntoWords(mLine); !words.empty())
                RunCommand(player, words);
        }
        if (script.bad())
            throw Failure("the script cannot be read");
    }

    [[noreturn]] void Kill() {
        // _Exit runs no destructors, so the game gets no chance to shut down in order, and the
        // temporary folder has to be removed by hand first.
        mTemporaryData.reset();
        std::_Exit(Report());
    }

    // Comes last on standard error, after all that the game logged while it ended.
    int Report() const {
        const std::vector<ErrorWatch::Error> errors = mErrors.Unallowed();
        for (const ErrorWatch::Error& error : errors)
            Complain(error.line, "the game logged an error: " + error.text);
        // Blames the last line read; a failure before any line has number 0 and no text to quote.
        if (mFailure)
            Complain(mLineNumber, mLine.empty() ? *mFailure : mLine + ": " + *mFailure);
        return errors.empty() && !mFailure ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    void Complain(int lineNumber, const std::string& complaint) const {
        const std::string place = lineNumber == 0 ? "at the start" : fmt::format("line {}", lineNumber);
        fmt::print(stderr, "{}, {}: {}\n", mOptions.script == "-" ? "script" : mOptions.script, place, complaint);
    }

    Options mOptions;
    std::optional<TemporaryFolder> mTemporaryData;
    ErrorWatch mErrors;
    std::string mLine;
    int mLineNumber = 0;
    std::optional<std::string> mFailure;
};

} // namespace

int RunScript(std::istream& script, const Options& options) {
    return ScriptRun(options).Run(script);
}
