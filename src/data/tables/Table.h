#pragma once

#include "data/tables/ConfigManager.h"
#include "data/tables/reading/RowReader.h"

#include <utility>

// The parsing and the look-ups of every table. A table class names its resource and lists its columns in the order of
// their cells; each field reads its own cell as the kind that its type says:
//
//     struct SigninTemplate : Table<SigninTemplate> {
//         static constexpr std::string_view kName = "SigninTemplate";
//
//         std::string Icon = Cell("Icon");
//     };
//
// A table is parsed at its first look-up. A malformed row fails that look-up; the rows before it stay.
template <class T>
class Table {
public:
    explicit Table(RowReader& reader) : key(reader.Read<std::string>("key")), mReader(&reader) {}

    // The row whose key is these keys joined by ":", or none.
    static Row<T> Tem(const auto& first, const auto&... more) {
        std::string joined = Prefix(first, more...);
        joined.pop_back();
        return Dic().Find(joined);
    }

    // The rows whose keys begin with these parts, or all rows, in the order of the text.
    static Rows<T> Lis(const auto&... keys) {
        const std::string prefix = Prefix(keys...);
        Rows<T> rows;
        for (const auto& [rowKey, row] : Dic())
            if ((rowKey + ':').starts_with(prefix))
                rows.push_back(row);
        return rows;
    }

    static const RowMap<T>& Dic() {
        Serialize();
        return msData;
    }

    static void SetSerializeCsv(std::string csv) {
        sCSV = std::move(csv);
        sInitialized = false;
    }

    static void Serialize() {
        ConfigManager::Initialize();
        if (std::exchange(sInitialized, true))
            return;
        msData = {};
        for (RowReader& reader : ConfigManager::SplitIntoRows(sCSV)) {
            const Row<T> row = ReadRow(reader);
            if (reader.IsMalformed())
                throw Failure("The row \"{}\" of {} is malformed: {}", row->key, T::kName, reader.Faults().back());
            msData.Add(row);
        }
    }

    static Row<T> ReadRow(RowReader& reader) {
        const auto row = std::make_shared<T>(T{Table(reader)});
        row->mReader = nullptr;
        return Row<T>(row);
    }

    std::string key;

protected:
    struct NextCell {
        RowReader& reader;
        std::string_view column;

        template <class Value>
        operator Value() const {
            return reader.Read<Value>(column);
        }
    };

    NextCell Cell(std::string_view column) const { return {*mReader, column}; }

    template <class Target>
    static Row<Target> First(const Rows<Target>& rows) {
        return rows.empty() ? nullptr : rows.front();
    }

private:
    static std::string Prefix(const auto&... keys) { return (std::string() + ... + KeyPart(keys)); }
    static std::string KeyPart(const auto& key) { return fmt::format("{}:", key); }
    static std::string KeyPart(const TableEnum auto& key) { return KeyPart(EnumName(key)); }

    static inline RowMap<T> msData;
    static inline std::string sCSV;
    static inline bool sInitialized = false;

    // Only while the row is being made.
    RowReader* mReader;
};
