#pragma once

#include "engine/platform/App.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

// A freshly made MP4 file: one second, 160 x 120, whose sky is blue and then pink, above a green meadow.
class TestClip {
public:
    TestClip() {
        const std::string maker = App::ExecutableFolder() / "make_test_clip";
        EXPECT_EQ(std::system(("'" + maker + "' '" + Path() + "'").c_str()), 0);
    }

    std::string Path() const { return mFolder.Path() / "clip.mp4"; }
    std::string Bytes() const {
        std::ostringstream bytes;
        bytes << std::ifstream(Path(), std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    TemporaryFolder mFolder;
};
