#pragma once

#include "data/tables/reading/Row.h"
#include "data/tables/reading/TableEnum.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

// A column that every row must have and that the game does not read.
struct Unread {};

// Turns the cells of one row into values, from left to right. A cell that does not parse reads as zero, false, None or
// an empty reference; that is noted, for the content check is stricter than the game.
class RowReader {
public:
    explicit RowReader(std::vector<std::string> cells) : mCells(std::move(cells)) {}

    template <class Value>
    Value Read(std::string_view column) {
        Value value{};
        Parse(Next(column), value);
        return value;
    }

    // The names of the columns read so far.
    const std::vector<std::string_view>& Columns() const { return mColumns; }
    // What was wrong with cells that were not empty, or may not be.
    const std::vector<std::string>& Faults() const { return mFaults; }
    // A cell was missing, or one that has no value to fall back on did not parse.
    bool IsMalformed() const { return mIsMalformed; }

private:
    std::string_view Next(std::string_view column);
    void NoteFault(std::string_view text, std::string_view problem);

    void Parse(std::string_view, Unread&) {}
    void Parse(std::string_view cell, std::string& value) { value = cell; }
    void Parse(std::string_view cell, int& value);
    void Parse(std::string_view cell, float& value);
    void Parse(std::string_view cell, bool& value);
    void Parse(std::string_view cell, Vec3& value);
    void Parse(std::string_view cell, Color& value);

    template <TableEnum Enum>
    void Parse(std::string_view cell, Enum& value) {
        value = ParseEnum<Enum>(cell);
        if (!cell.empty() && cell != EnumName(value))
            NoteFault(cell, fmt::format("is none of {}", NamesOf(value).list));
    }

    template <class T>
    void Parse(std::string_view cell, Rows<T>& rows) {
        for (const std::string& key : Split(cell, ","))
            if (!rows.emplace_back(T::Tem(key)))
                NoteFault(key, fmt::format("is no key of {}", T::kName));
    }

    template <class Value>
    Value OrZero(std::string_view cell, std::optional<Value> value, std::string_view problem);
    template <class Vector>
    Vector Numbers(std::string_view cell);

    std::vector<std::string> mCells;
    std::vector<std::string_view> mColumns;
    std::vector<std::string> mFaults;
    bool mIsMalformed = false;
};
