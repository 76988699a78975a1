#pragma once

// The tables of texts and constants. GlobalDefinition reads them.

#include "data/tables/Table.h"

// Tuning values by name. Whoever reads one knows its form.
struct ConstantTemplate : Table<ConstantTemplate> {
    static constexpr std::string_view kName = "ConstantTemplate";

    std::string Standard = Cell("Standard");
};

// The texts of the player's language, under keys such as "@1004".
struct StringTemplate : Table<StringTemplate> {
    static constexpr std::string_view kName = "StringTemplate";

    std::string text = Cell("text"); // may hold line feeds and the placeholders {0}, {1}, ...
};

// A text in two languages side by side.
struct MultilingualTemplate : Table<MultilingualTemplate> {
    static constexpr std::string_view kName = "MultilingualTemplate";

    std::string English = Cell("English");
    std::string Chinese = Cell("Chinese");
};

// Texts of which any one will do.
struct TextClassifyTemplate : Table<TextClassifyTemplate> {
    static constexpr std::string_view kName = "TextClassifyTemplate";

    Rows<StringTemplate> TextList = Cell("Text");
    Row<StringTemplate> Text = First(TextList);
};

// The reminders, under keys such as "notify:nextday".
struct MessageTemplate : Table<MessageTemplate> {
    static constexpr std::string_view kName = "MessageTemplate";

    Rows<StringTemplate> textList = Cell("text");
    Row<StringTemplate> text = First(textList);
};
