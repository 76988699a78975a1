/*
 * Looks up texts and constants by key, turns constants into typed values and finds the pictures
 * that stand inside texts. The lookups share FindOrLog, which logs a missing row; most of them
 * then go through CellOrKey, which picks one column or falls back to the key. The parsers share
 * OrFail, which throws instead. A missing constant that is then parsed as a number therefore shows
 * up twice: first as a logged error, then as a Failure that quotes the key.
 */
#include "data/GlobalDefinition.h"

#include "data/tables/TextTables.h"
#include "data/tables/reading/CellValues.h"
#include "engine/core/Random.h"
#include "engine/core/errors/Log.h"
#include "engine/platform/App.h"
#include "engine/render/pictures/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace {

template <class T>
Row<T> FindOrLog(std::string_view key) {
    Row<T> row = T::Tem(key);
    if (!row)
        Log::Error("{} has no row \"{}\"", T::kName, key);
    return row;
}

// The column is a pointer to a member, and the row type is deduced from it. That is why callers
// name a column but no table.
template <class T>
std::string CellOrKey(std::string_view key, std::string T::*column) {
    const Row<T> row = FindOrLog<T>(key);
    return row ? (*row).*column : std::string(key);
}

// The kind completes the message: IntValue("abc") fails with "abc" is not an integer.
template <class Value>
Value OrFail(std::optional<Value> value, std::string_view text, std::string_view kind) {
    if (!value)
        throw Failure("\"{}\" is not {}", text, kind);
    return *value;
}

} // namespace

std::string GlobalDefinition::GetText(std::string_view key) {
    return CellOrKey(key, &StringTemplate::text);
}

std::string GlobalDefinition::FillPlaceholders(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // "{0} of {1}" with the values 3 and 7 becomes "3 of 7". A brace that is never closed, or
        // that holds no number, as in "{name}", is copied like any other character.
        const std::size_t close = text[at] == '{' ? text.find('}', at) : text.npos;
        const auto index =
            close == text.npos ? std::nullopt : ParseNumber<unsigned>(text.substr(at + 1, close - at - 1));
        if (!index) {
            filled += text[at];
            continue;
        }
        if (*index >= values.size())
            throw Failure("There is no value for {{{}}} in \"{}\"", *index, text);
        filled += values[*index];
        // The loop's own step then moves past the closing brace. Inserted values are not scanned
        // again, so a value that contains "{0}" appears as it is.
        at = close;
    }
    return filled;
}

void GlobalDefinition::FillTextNodes(Node& root) {
    // The whole name is the key, with its "@". The node keeps its name, so a later call can fill
    // it again.
    for (const Ref<Text>& text : root.GetAllBelow<Text>())
        if (const std::string& name = text->GetNode().Name(); name.starts_with('@'))
            text->SetText(GetText(name));
}

std::string GlobalDefinition::GetMultilingualValue(std::string_view key) {
    // Tests only the beginning of the name, so every variant of Chinese shares one column. All
    // other languages get the English one.
    const bool isChinese = LanguageName(App::Language()).starts_with("Chinese");
    return CellOrKey(key, isChinese ? &MultilingualTemplate::Chinese : &MultilingualTemplate::English);
}

std::string GlobalDefinition::GetRandomTextClassifyText(std::string_view textClass) {
    std::string key;
    std::string text;
    GetRandomTextClassifyText(textClass, key, text);
    return text;
}

void GlobalDefinition::GetRandomTextClassifyText(std::string_view textClass, std::string& stringKey,
                                                 std::string& contentStr) {
    const Row<TextClassifyTemplate> row = FindOrLog<TextClassifyTemplate>(textClass);
    if (!row) {
        stringKey = contentStr = textClass;
        return;
    }
    if (row->TextList.empty())
        throw Failure("The text class \"{}\" has no texts", textClass);
    // The size itself is no valid index, so this counts on Range leaving out its upper end. The
    // empty list is ruled out above, as it has nothing to pick.
    const Row<StringTemplate> chosen = row->TextList[Random::Range(0, static_cast<int>(row->TextList.size()))];
    stringKey = chosen->key;
    contentStr = chosen->text;
}

std::string GlobalDefinition::GetConstantValue(std::string_view key) {
    return CellOrKey(key, &ConstantTemplate::Standard);
}

bool GlobalDefinition::BoolValue(std::string_view text) {
    return OrFail(ParseFlag(text), text, "true or false");
}

int GlobalDefinition::IntValue(std::string_view text) {
    return OrFail(ParseNumber<int>(text), text, "an integer");
}

float GlobalDefinition::FloatValue(std::string_view text) {
    return OrFail(ParseDecimal(text), text, "a number");
}

Vec2 GlobalDefinition::Vector2Value(std::string_view text) {
    return OrFail(ParseVector<Vec2>(Split(text, ",")), text, "two numbers");
}

Vec3 GlobalDefinition::Vector3Value(std::string_view text) {
    return OrFail(ParseVector<Vec3>(Split(text, ",")), text, "three numbers");
}

std::shared_ptr<Sprite> GlobalDefinition::LoadEmojiSprite(std::string_view name) {
    // The atlas is kept after the first successful search. While it is not found, the pointer
    // stays null and each call searches again.
    if (!emojiSpriteAtlas)
        emojiSpriteAtlas = Resources::Find<SpriteAtlas>("UI/emoji"); // unchecked: texts may do without pictures
    return emojiSpriteAtlas ? emojiSpriteAtlas->GetSprite(name) : nullptr;
}
