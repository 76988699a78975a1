#pragma once

#include <string_view>

// The places where the game offers an advert. The names are part of remote keys, stored keys and analytics events.
enum class eAdsTag {
    none,
    banner_game,
    inter_ui,
    inter_scene_enter,
    reward_dressup,
    reward_signin,
    reward_turntable,
    reward_not_enough_tip,
    reward_diy_color,
    reward_diy_paper,
    reward_diy_sticker,
    reward_diy_jewel,
    reward_diy_dress,
    reward_diy_crayon,
    reward_diy_printing,
    reward_seed,
    reward_flower_growup,
    reward_flower_decoration,
    reward_flower_muck,
    reward_egg_levelup,
    reward_fairy_growup,
    reward_shop,
    reward_power_add,
};

constexpr int kAdsTagCount = static_cast<int>(eAdsTag::reward_power_add) + 1;

std::string_view AdsTagName(eAdsTag tag);
