#pragma once

#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"

#include <memory>
#include <vector>

// A reference to a row of a table, or to none. It keeps its row alive, and using an empty one is a Failure.
template <class T>
class Row {
public:
    Row(std::nullptr_t = nullptr) {}
    explicit Row(std::shared_ptr<const T> row) : mRow(std::move(row)) {}

    explicit operator bool() const { return mRow != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!mRow)
            throw Failure("A missing row of {} was used", T::kName);
        return *mRow;
    }
    bool operator==(const Row&) const = default;

private:
    std::shared_ptr<const T> mRow;
};

template <class T>
using Rows = std::vector<Row<T>>;

// The rows of a table by key. It is walked in the order of the table's text.
template <class T>
class RowMap {
public:
    Row<T> Find(std::string_view key) const {
        const auto found = mIndices.find(key);
        return found == mIndices.end() ? nullptr : mEntries[found->second].second;
    }

    void Add(Row<T> row) {
        if (!mIndices.emplace(row->key, mEntries.size()).second)
            throw Failure("{} has two rows with the key \"{}\"", T::kName, row->key);
        mEntries.emplace_back(row->key, row);
    }

    std::size_t size() const { return mEntries.size(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::vector<std::pair<std::string, Row<T>>> mEntries;
    StringMap<std::size_t> mIndices;
};
