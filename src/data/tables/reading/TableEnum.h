#pragma once

// Enumerations that tables and constants spell by name.

#include <optional>
#include <string_view>

// Declares one: None is -1, the given enumerators count from 0, and Quantity comes last. It is a macro because that is
// the only way to have the names as text without writing them twice.
#define TABLE_ENUM(Name, ...)                                                                                          \
    enum class Name { None = -1, __VA_ARGS__, Quantity };                                                              \
    constexpr EnumNames NamesOf(Name) {                                                                                \
        return {"None, " #__VA_ARGS__ ", Quantity"};                                                                   \
    }

struct EnumNames {
    // Between commas, from the name of -1 on.
    std::string_view list;

    std::string_view NameOf(int value) const;
    // By exact name, or written as a decimal number.
    std::optional<int> ValueOf(std::string_view text) const;
};

template <class T>
concept TableEnum = requires(T value) {
    NamesOf(value);
};

template <TableEnum Enum>
std::string_view EnumName(Enum value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

// None when the text names no enumerator.
template <TableEnum Enum>
Enum ParseEnum(std::string_view text) {
    return static_cast<Enum>(NamesOf(Enum()).ValueOf(text).value_or(static_cast<int>(Enum::None)));
}
