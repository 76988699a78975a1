// An audit logs its faults as errors and lets the script go on, so that one run names them all.

#include "playtest/commands/Commands.h"

#include "data/GlobalDefinition.h"
#include "data/tables/TextTables.h"
#include "engine/core/Log.h"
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
}

void AuditWordings(Player&, Words arguments) {
    const Ref<Node> node = NodeAt(arguments[0]);
    const Ref<Text> text = node->Get<Text>();
    if (!text)
        throw Failure("{} has no text", node->Path());

    Rows<StringTemplate> rows = StringTemplate::Lis();
    std::erase_if(rows, [&](const auto& row) { return row->key < arguments[1] || row->key > arguments[2]; });
    if (rows.empty())
        throw Failure("there is no text from {} to {}", arguments[1], arguments[2]);

    const std::string original = text->GetText();
    for (const Row<StringTemplate>& row : rows) {
        text->SetText(GlobalDefinition::GetText(row->key, kSampleNumber));
        Layout::Settle();
        Report(AuditText(*text));
    }
    text->SetText(original);
}

} // namespace

std::vector<Command> AuditCommands() {
    return {
        {"audit", AuditScreen},
        {"audit-texts PATH FIRST LAST", AuditWordings},
    };
}
