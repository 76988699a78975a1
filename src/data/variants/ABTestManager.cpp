/*
 * Keeps the variant of each test in two places: the settings, which outlast the run, and a list in
 * memory, which Get and ToString read. SetWithWeights takes the stored variant or draws one, then
 * passes it to Fixed, which alone writes the list. A test therefore has to be set in each run
 * before Get can tell its variant.
 */
#include "data/variants/ABTestManager.h"

#include "data/storage/Stored.h"
#include "engine/core/Random.h"
#include "engine/core/errors/Log.h"
#include "engine/platform/App.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <numeric>

namespace {

// Lies below every variant, so a test without a stored value goes on to the draw.
constexpr int kNotDrawn = -1;

// Walks the weights, taking each off the drawn number until it falls inside one. With weights 1
// and 3, a 0 gives variant 0, and 1 to 3 give variant 1.
int DrawVariant(const std::vector<int>& weights) {
    int rest = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int variant = 0;
    for (const int weight : weights) {
        if (rest < weight)
            break;
        rest -= weight;
        ++variant;
    }
    return variant;
}

} // namespace

std::string ABTestManager::autoName() {
    return "v" + App::Version();
}

std::string ABTestManager::abtValue() {
    return fmt::format("{}.{}", autoName(), Get());
}

void ABTestManager::SetWithWeights(const std::string& name, const std::vector<int>& weights) {
    const std::string key = fmt::format("abtest_{}", name);
    int variant = Settings::GetInt(key, kNotDrawn);
    // A stored variant is drawn anew when the list has become too short for it, such as a stored 2
    // with two weights.
    if (variant < 0 || variant >= std::ssize(weights)) {
        variant = DrawVariant(weights);
        StoreInt(key, variant);
    }
    Fixed(name, variant);
}

void ABTestManager::Set(const std::string& name, int variantCount) {
    // Equal weights of 1 give equal chances. The max keeps a negative count from becoming a huge
    // vector size.
    SetWithWeights(name, std::vector<int>(std::max(variantCount, 0), 1));
}

void ABTestManager::Fixed(const std::string& name, int value) {
    const auto found = std::ranges::find(functions, name, &Test::name);
    if (found == functions.end())
        functions.push_back({name, value});
    else
        found->variant = value;
}

int ABTestManager::Get(const std::string& name) {
    const auto found = std::ranges::find(functions, name, &Test::name);
    return found == functions.end() ? 0 : found->variant;
}

std::string ABTestManager::ToString() {
    std::string text;
    for (const Test& test : functions)
        text += fmt::format("{}{}-{}", text.empty() ? "" : ",", test.name, test.variant);
    return text;
}

void ABTestManager::Log(const std::string& text) {
    ::Log::Info("<color=#FFFF00>{}</color>", text);
}
