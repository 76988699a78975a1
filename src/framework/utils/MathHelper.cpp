#include "framework/utils/MathHelper.h"

namespace GameFramework {

std::vector<int> MathHelper::GetUniqueRandom(int max, int count) {
    std::vector<int> chosen;
    for (int i = 0; i < std::min(count, max - 1); ++i) {
        // The draw counts only the numbers that are still free.
        int number = Random::Range(0, max - i);
        auto place = chosen.begin();
        for (; place != chosen.end() && *place <= number; ++place)
            ++number;
        chosen.insert(place, number);
    }
    return chosen;
}

} // namespace GameFramework
