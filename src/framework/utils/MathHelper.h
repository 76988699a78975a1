#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <vector>

namespace GameFramework {

// Random choices and small operations on lists.
class MathHelper {
public:
    // Different numbers below max, in ascending order. Asking for max or more gives max - 1 of them.
    static std::vector<int> GetUniqueRandom(int max, int count);

    // The default value when the list is empty.
    template <class T>
    static T RandomFromList(std::vector<T>& list, bool isRemove) {
        if (list.empty())
            return T();
        const auto chosen = list.begin() + Random::Range(0, static_cast<int>(list.size()));
        T value = *chosen;
        if (isRemove)
            list.erase(chosen);
        return value;
    }

    // Not a fair shuffle: each element but the last two is swapped with a later one, so two keep their order.
    template <class T>
    static void RandomSort(std::vector<T>& values) {
        const int count = static_cast<int>(values.size());
        for (int i = 0; i < count - 2; ++i)
            ExchangeList(values, i, Random::Range(i + 1, count));
    }

    // Keeps the first of equal elements.
    template <class T>
    static void RemoveRepeatForList(std::vector<T>& listValues) {
        for (std::size_t i = 0; i < listValues.size(); ++i)
            listValues.erase(std::remove(listValues.begin() + i + 1, listValues.end(), listValues[i]),
                             listValues.end());
    }

    template <class T, std::size_t kSize>
    static void ExchangeArray(std::array<T, kSize>& array, std::size_t index1, std::size_t index2) {
        std::swap(array.at(index1), array.at(index2));
    }

    template <class T>
    static void ExchangeList(std::vector<T>& list, std::size_t index1, std::size_t index2) {
        std::swap(list.at(index1), list.at(index2));
    }
};

} // namespace GameFramework
