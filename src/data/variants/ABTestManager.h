#pragma once

#include <string>
#include <vector>

// Puts this installation into one variant of each named test. The variant is drawn once and stored. Without a name,
// the test is that of this version of the game.
class ABTestManager {
public:
    static std::string autoName();
    // That test and its variant, such as "v1.3.0.2".
    static std::string abtValue();

    static void SetWithWeights(const std::string& name, const std::vector<int>& weights);
    static void SetWithWeights(const std::vector<int>& weights) { SetWithWeights(autoName(), weights); }
    // With equal chances.
    static void Set(const std::string& name, int variantCount);
    static void Set(int variantCount) { Set(autoName(), variantCount); }
    // For this run only.
    static void Fixed(const std::string& name, int value);
    static void Fixed(int value) { Fixed(autoName(), value); }

    // 0 for a test that was never set.
    static int Get(const std::string& name);
    static int Get() { return Get(autoName()); }

    // Every test with its variant: "a-1,b-0".
    static std::string ToString();
    static void Log(const std::string& text);

private:
    struct Test {
        std::string name;
        int variant;
    };

    // In the order in which the tests were first set.
    static inline std::vector<Test> functions;
};
