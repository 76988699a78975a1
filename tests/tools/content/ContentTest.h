#pragma once

#include "content/build/Build.h"
#include "content/sources/Text.h"
#include "support/EngineTest.h"

// A content folder of the test's own, and the build of it.
class ContentTest : public EngineTest {
protected:
    std::filesystem::path Sources() { return TempFolder() + "/content"; }
    std::filesystem::path Built() { return TempFolder() + "/built"; }

    void Put(const std::string& file, std::string_view text) { Content::WriteFile(Sources() / file, text); }
    // With "|" for each tab.
    void PutSheet(const std::string& file, std::string text) {
        std::ranges::replace(text, '|', '\t');
        Put(file, text);
    }
    // The root is on line 1 and the body begins on line 2.
    void PutSvg(const std::string& file, std::string_view rootAttributes, std::string_view body) {
        Put(file, fmt::format("<svg {}>\n{}\n</svg>", rootAttributes, body));
    }

    // Answers the problems.
    std::vector<std::string> RunBuild() {
        Content::Build build(Sources(), Built(), TempFolder() + "/cache");
        build.Run();
        mMadeCount = build.cache.MadeCount();
        return build.problems.Lines();
    }

    std::optional<std::string> ReadBuilt(const std::string& file) { return Content::ReadFile(Built() / file); }

    // How much the last build did not find in the cache.
    int mMadeCount = 0;
};

// A problem at this file and line that mentions these words.
inline auto IsProblem(const std::string& place, const std::string& words) {
    return testing::AllOf(testing::HasSubstr(place + ": error: "), testing::HasSubstr(words));
}
