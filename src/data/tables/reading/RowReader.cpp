/*
 * Hands out the cells of one row in turn and parses each by the type asked for. Recording a
 * column's name is what moves the reader on, so the number of columns read is also its position.
 * Flags and plain numbers that do not parse become zero with a fault noted, while a missing cell
 * or a bad vector or colour also marks the row malformed, on which Table::Serialize throws.
 */
#include "data/tables/reading/RowReader.h"

#include "data/tables/reading/CellValues.h"

std::string_view RowReader::Next(std::string_view column) {
    mColumns.push_back(column);
    // The name was pushed just before, so the third column finds a size of 3 and reads index 2.
    if (mColumns.size() <= mCells.size())
        return mCells[mColumns.size() - 1];
    mFaults.push_back(fmt::format("{}: the cell is missing", column));
    mIsMalformed = true;
    return {};
}

void RowReader::NoteFault(std::string_view text, std::string_view problem) {
    mFaults.push_back(fmt::format("{}: \"{}\" {}", mColumns.back(), text, problem));
}

template <class Value>
Value RowReader::OrZero(std::string_view cell, std::optional<Value> value, std::string_view problem) {
    // An empty cell counts as a plain zero and leaves no fault.
    if (!value && !cell.empty())
        NoteFault(cell, problem);
    return value.value_or(Value());
}

template <class Vector>
Vector RowReader::Numbers(std::string_view cell) {
    // Keeping empty pieces holds every number in its place: the second piece of "1,,2,3" is empty,
    // not 2.
    const std::optional<Vector> vector = ParseVector<Vector>(Split(cell, ",", EmptyParts::Keep));
    if (!vector) {
        NoteFault(cell, fmt::format("is not {} numbers between commas", Vector::length()));
        mIsMalformed = true;
    }
    return vector.value_or(Vector(0));
}

void RowReader::Parse(std::string_view cell, int& value) {
    value = OrZero(cell, ParseNumber<int>(cell), "is no integer");
}

void RowReader::Parse(std::string_view cell, float& value) {
    value = OrZero(cell, ParseDecimal(cell), "is no number");
}

void RowReader::Parse(std::string_view cell, bool& value) {
    value = OrZero(cell, ParseFlag(cell), "is neither true nor false");
}

void RowReader::Parse(std::string_view cell, Vec3& value) {
    value = Numbers<Vec3>(cell);
}

void RowReader::Parse(std::string_view cell, Color& value) {
    const Vec4 channels = Numbers<Vec4>(cell);
    value = {channels.r, channels.g, channels.b, channels.a};
}
