#pragma once

#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

// Runs the built programs as a user would, in a folder of the test's own.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::string output;
        std::string log;
    };

    // The command line is the shell's, and begins with the program's name.
    Outcome Run(const std::string& commandLine, std::string_view input = "") const {
        Files::Write(InFolder("input"), input);
        const std::string command = fmt::format("cd '{}' && PATH='{}':$PATH && {} <input >output 2>log",
                                                mFolder.Path().string(), App::ExecutableFolder().string(), commandLine);
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), Files::Read(InFolder("output")).value(), Files::Read(InFolder("log")).value()};
    }

    std::filesystem::path InFolder(std::string_view name) const { return mFolder.Path() / name; }

private:
    TemporaryFolder mFolder;
};
