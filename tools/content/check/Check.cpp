#include "content/check/Check.h"

#include "content/check/Checks.h"
#include "data/tables/ConfigManager.h"
#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"

#include <algorithm>

namespace Content {
namespace {

// While it lives, the game's logged errors become problems.
class ErrorCatcher {
public:
    ErrorCatcher(Problems& problems, const Place& place) : mProblems(problems), mPlace(place) {
        Log::onMessage += {this, &ErrorCatcher::OnLog};
    }
    ~ErrorCatcher() { Log::onMessage -= {this, &ErrorCatcher::OnLog}; }

private:
    void OnLog(LogLevel level, std::string_view text) {
        if (level != LogLevel::Error && level != LogLevel::Failure)
            return;
        const std::vector<std::string> parts = ::Split(text, ":", EmptyParts::Keep);
        if (const std::optional<int> line = parts.size() > 2 ? ParseNumber<int>(parts[1]) : std::nullopt)
            mProblems.Add({parts[0], *line}, "{}", Trim(text.substr(parts[0].size() + parts[1].size() + 2)));
        else
            mProblems.Add(mPlace, "{}", text);
    }

    Problems& mProblems;
    const Place& mPlace;
};

} // namespace

Check::Check(const std::filesystem::path& sourceFolder, std::filesystem::path codeFolder)
    : mSources(FindSources(sourceFolder)), mCodeFolder(std::move(codeFolder)) {
    for (const Source& source : mSources)
        if (source.extension == ".tsv" && source.Name() != kHeadersSheet)
            AddSheet(source);
}

// The build has made sure that all sheets of a table have one header, and all rows its length.
void Check::AddSheet(const Source& source) {
    const std::vector<SheetRow> rows = ReadSheet(source);
    Sheet& sheet = mSheets[source.Name()];
    sheet.header = rows.at(0).cells;
    sheet.rows.insert(sheet.rows.end(), rows.begin() + 1, rows.end());
}

// A table that nobody fills is built as an empty text, which the game takes as malformed: the first look-up fails, and
// the later ones find no rows. The checks look up keys and rows of such tables too, and want the later answer.
void Check::SettleEmptyTables() const {
    for (const TableType& table : ConfigManager::Tables()) {
        if (RowsOf(table.name).empty()) {
            try {
                table.serialize();
            } catch (const Failure&) {
            }
        }
    }
}

void Check::Run() {
    SettleEmptyTables();
    for (const auto check : kChecks) {
        try {
            check(*this);
        } catch (const std::exception& failure) {
            problems.Add({"content"}, "a check could not be finished: {}", failure.what());
        }
    }
}

const std::vector<SheetRow>& Check::RowsOf(std::string_view table) const {
    static const std::vector<SheetRow> kNoRows;
    const auto found = mSheets.find(table);
    return found == mSheets.end() ? kNoRows : found->second.rows;
}

const std::string& Check::CellOf(std::string_view table, const SheetRow& row, std::string_view column) const {
    const std::vector<std::string>& header = mSheets.at(std::string(table)).header;
    const auto found = std::ranges::find(header, column);
    if (found == header.end())
        throw Failure("{} has no column {}", table, column);
    return row.cells.at(found - header.begin());
}

void Check::Expect(const NameKind& kind, const std::string& name, const Place& place) {
    if (!kind.exists(*this, name))
        problems.Add(place, "there is no {} \"{}\"", kind.noun, name);
}

void Check::Watch(const Place& place, const std::function<void()>& work) {
    ErrorCatcher catcher(problems, place);
    Guarded(work);
}

} // namespace Content
