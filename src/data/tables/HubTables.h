#pragma once

// The tables of the hub.

#include "data/tables/GuideTables.h"

// What a tap on a building does, by the name of its node.
struct MainSceneBuildingTemplate : Table<MainSceneBuildingTemplate> {
    static constexpr std::string_view kName = "MainSceneBuildingTemplate";

    Rows<::SkipToTemplate> SkipToTemplateList = Cell("SkipToTemplate");
    Row<::SkipToTemplate> SkipToTemplate = First(SkipToTemplateList);
    Rows<StringTemplate> TipContentList = Cell("TipContent"); // a toast in place of going anywhere
    Row<StringTemplate> TipContent = First(TipContentList);
};

// Something that the fairy thinks of, and where a tap on it leads.
struct ThinkBubbleTemplate : Table<ThinkBubbleTemplate> {
    static constexpr std::string_view kName = "ThinkBubbleTemplate";

    Rows<::SkipToTemplate> SkipToTemplateList = Cell("SkipToTemplate");
    Row<::SkipToTemplate> SkipToTemplate = First(SkipToTemplateList);
    Rows<StringTemplate> ContentList = Cell("Content");
    Row<StringTemplate> Content = First(ContentList);
    std::string Icon = Cell("Icon");
};
