/*
 * Declares the rows of the painting tables, whose members are filled from the cells they name.
 * Members are initialised in the order of their declaration, so each list must stay above the
 * member that takes its first entry.
 */
#pragma once

// The tables of dress painting.

#include "data/tables/DressUpTables.h"

TABLE_ENUM(PaintScrollViewType, Color, Crayon, Paper)
TABLE_ENUM(DecorationScrollViewType, Jewel, Printing, Sticker)

// A picture to paint, and the dress that it becomes.
struct DiyTemplate : Table<DiyTemplate> {
    // ConfigManager finds the table's text under this name, so it has to match the resource.
    static constexpr std::string_view kName = "DiyTemplate";

    std::string Texture = Cell("Texture");
    float IconScale = Cell("IconScale");
    float WorkScale = Cell("WorkScale");
    float BrushScale = Cell("BrushScale");
    // The leading colons name the global type, because the member declared next has the same name
    // and hides it inside the struct.
    Rows<::DressUpTemplate> DressUpTemplateList = Cell("DressUpTemplate");
    Row<::DressUpTemplate> DressUpTemplate = First(DressUpTemplateList);
};

// A brush.
struct PaintScrollViewTemplate : Table<PaintScrollViewTemplate> {
    static constexpr std::string_view kName = "PaintScrollViewTemplate";

    ::PaintScrollViewType PaintScrollViewType = Cell("PaintScrollViewType");
    std::string Icon = Cell("Icon");
    std::string BrushTexture = Cell("BrushTexture");
    Color BrushColor = Cell("BrushColor");
    std::string BrushTarget = Cell("BrushTarget");           // a paper's pattern
    std::string BrushChangeColor = Cell("BrushChangeColor"); // a crayon's ramp: "mode|colour;colour|loop|length"
    Rows<::ItemTemplate> ItemTemplateList = Cell("ItemTemplate");
    Row<::ItemTemplate> ItemTemplate = First(ItemTemplateList);
};

// A jewel, printing or sticker.
struct DecorationScrollViewTemplate : Table<DecorationScrollViewTemplate> {
    static constexpr std::string_view kName = "DecorationScrollViewTemplate";

    ::DecorationScrollViewType DecorationScrollViewType = Cell("DecorationScrollViewType");
    std::string Icon = Cell("Icon");
    std::string Texture = Cell("Texture");
    Rows<::ItemTemplate> ItemTemplateList = Cell("ItemTemplate");
    Row<::ItemTemplate> ItemTemplate = First(ItemTemplateList);
};
