#pragma once

#include "content/check/NameKinds.h"
#include "content/sources/Sheet.h"

#include <functional>
#include <map>

namespace Content {

// One run of the content check. It asks the game itself, so it needs a living Engine that has the game's behaviours
// registered and the built content mounted; the sources are read to tell the file and line of each fault.
class Check {
public:
    Check(const std::filesystem::path& sourceFolder, std::filesystem::path codeFolder);

    // Runs all of Checks.h.
    void Run();

    const std::vector<Source>& Sources() const { return mSources; }
    const std::filesystem::path& CodeFolder() const { return mCodeFolder; }

    // The rows that all features give to a table, or to kStringsSheet, and one of their cells by its column's name.
    const std::vector<SheetRow>& RowsOf(std::string_view table) const;
    const std::string& CellOf(std::string_view table, const SheetRow& row, std::string_view column) const;

    // Reports a name that names nothing of its kind.
    void Expect(const NameKind& kind, const std::string& name, const Place& place);
    // Runs the game's code and reports every error that it logs or throws: at the file and line that the error names,
    // or else at the given place.
    void Watch(const Place& place, const std::function<void()>& work);

    Problems problems;

private:
    struct Sheet {
        std::vector<std::string> header;
        std::vector<SheetRow> rows;
    };

    void AddSheet(const Source& source);
    void SettleEmptyTables() const;

    std::vector<Source> mSources;
    std::filesystem::path mCodeFolder;
    std::map<std::string, Sheet, std::less<>> mSheets;
};

} // namespace Content
