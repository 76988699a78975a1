#include "playtest/Options.h"
#include "playtest/ScriptRun.h"

#include <fstream>
#include <iostream>

int main(int count, char** words) {
    Options options;
    if (const std::optional<int> status = options.Read(count, words))
        return *status;

    std::ifstream file(options.script);
    std::istream& script = options.script == "-" ? std::cin : file;
    return RunScript(script, options);
}
