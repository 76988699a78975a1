#pragma once

#include "engine/core/errors/Failure.h"

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

// The values that go with an event or a panel, by position. Every kind of text is kept as a std::string.
//
//     ShowUIPanel("ConfirmTipDialog", {"@3001", "@4004", 1});    ...    const int mode = args.Get<int>(2);
class Args {
public:
    struct Value {
        template <class T>
        Value(T value) {
            if constexpr (std::is_convertible_v<T, std::string_view>)
                held = std::string(value);
            else
                held = std::move(value);
        }

        std::any held;
    };

    Args() = default;
    Args(std::initializer_list<Value> values) : mValues(values) {}

    void Add(Value value) { mValues.push_back(std::move(value)); }
    std::size_t Count() const { return mValues.size(); }

    // Null when there is no such value or it is of another type.
    template <class T>
    const T* Find(std::size_t index) const {
        return index < mValues.size() ? std::any_cast<T>(&mValues[index].held) : nullptr;
    }

    // A Failure in those cases.
    template <class T>
    const T& Get(std::size_t index) const {
        const T* value = Find<T>(index);
        if (!value)
            throw Failure("Argument {} is missing or of another type: {}", index, __PRETTY_FUNCTION__);
        return *value;
    }

private:
    std::vector<Value> mValues;
};

} // namespace GameFramework
