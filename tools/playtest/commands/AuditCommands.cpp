// An audit logs its faults as errors and lets the script go on, so that one run names them all.

#include "playtest/commands/Commands.h"

#include "data/GlobalDefinition.h"
#include "data/tables/TextTables.h"
#include "engine/core/Strings.h"
#include "engine/core/errors/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Layout.h"
#include "playtest/audit/Audit.h"
#include "playtest/nodes/NodePath.h"

namespace {

// As wide as any number that the game puts into a sentence.
constexpr int kSampleNumber = 888;

void Report(const Faults& faults) {
    for (const std::string& fault : faults)
        Log::Error("Audit: {}", fault);
}

void AuditScreen(Player&, Words) {
    Layout::Settle();
    Report(AuditTexts());
    Report(AuditButtons());
    Report(AuditBars());
}

// "@6110", or "@6110-@6155" for all that there are from one to the other.
Rows<StringTemplate> TextsOf(std::string_view keys) {
    const std::vector<std::string> ends = Split(keys, "-");
    Rows<StringTemplate> rows = StringTemplate::Lis();
    std::erase_if(rows,
                  [&](const auto& row) { return ends.empty() || row->key < ends.front() || row->key > ends.back(); });
    if (rows.empty())
        throw Failure("there is no text {}", keys);
    return rows;
}

void AuditWordings(Player&, Words arguments) {
    const Ref<Node> node = NodeAt(arguments[0]);
    const Ref<Text> text = node->Get<Text>();
    if (!text)
        throw Failure("{} has no text", node->Path());

    const std::string original = text->GetText();
    for (const std::string& keys : arguments.subspan(1)) {
        for (const Row<StringTemplate>& row : TextsOf(keys)) {
            text->SetText(GlobalDefinition::GetText(row->key, kSampleNumber));
            Layout::Settle();
            Report(AuditText(*text));
        }
    }
    text->SetText(original);
}

} // namespace

std::vector<Command> AuditCommands() {
    return {
        {"audit", AuditScreen},
        {"audit-texts PATH KEYS...", AuditWordings},
    };
}
