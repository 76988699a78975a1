#pragma once

// The tables that lead the player somewhere.

#include "data/tables/TextTables.h"

TABLE_ENUM(GuideExecuteType, Click, Custom, Delay)
TABLE_ENUM(SkipType, GotoScene, ShowUIPanel)

// A step of the tutorial.
struct GuideTemplate : Table<GuideTemplate> {
    static constexpr std::string_view kName = "GuideTemplate";

    bool SaveStep = Cell("SaveStep");
    int BlockingEvents = Cell("BlockingEvents"); // bit 0: while the step runs, bit 1: after it
    int UIMask = Cell("UIMask");                 // the same bits, for dimming the screen
    std::string CameraStr = Cell("CameraStr");
    std::string GuideElementPath = Cell("GuideElementPath"); // "Root/Child/Target,..."
    ::GuideExecuteType GuideExecuteType = Cell("GuideExecuteType");
    std::string Indicator = Cell("Indicator"); // "blueprint:offset;..."
    std::string BubbleTip = Cell("BubbleTip"); // "blueprint:offset:text key;..."
    std::string ExtraInfo = Cell("ExtraInfo"); // the seconds of a delay step
    std::string NextGuideId = Cell("NextGuideId");
    int GuideExecuteTimes = Cell("GuideExecuteTimes");
};

// A scene or panel that a tap can lead to.
struct SkipToTemplate : Table<SkipToTemplate> {
    static constexpr std::string_view kName = "SkipToTemplate";

    ::SkipType SkipType = Cell("SkipType");
    Rows<StringTemplate> ConfirmTipList = Cell("ConfirmTip"); // asked first, if there is one
    Row<StringTemplate> ConfirmTip = First(ConfirmTipList);
    std::string Target = Cell("Target");
    std::string Parameters = Cell("Parameters"); // between ":", the loading panel or the panel's arguments
};
