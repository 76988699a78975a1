/*
 * Answers yes or no for each part of the game that depends on the store, mostly by testing the
 * current tag against a list. Two groups, the western stores and the Chinese Android stores, serve
 * many of the switches, and single stores are added by name. An unrecognised tag is in neither
 * group nor in any of the lists, so the switches that depend on the store are off for it.
 */
#pragma once

#include <initializer_list>
#include <string>

// What differs between the stores through which the game is offered. The platform names the store in its app tag.
class DifferenceManager {
public:
    // clang-format off
    enum class eAppTag {
        // appTag casts an index of kTagNames to this type, so a new store must go to the same
        // position in both lists.
        unknown, en_ios, en_gp, cn_ios, cn_an, huaweioversea, cn_233, cn_mao, cn_taptap, cn_mmy, cn_oppo, cn_vivo, cn_mi
    };
    // clang-format on

    static eAppTag appTag();

    // -- The splash

    static bool showBrightwendLogo() { return IsWestern() || Is({eAppTag::huaweioversea}); }
    static bool showMarrowbyLogo() { return IsChineseAndroidStore() || Is({eAppTag::cn_ios}); }
    static bool showTovarelLogo() { return Is({eAppTag::cn_an}); }
    static bool showTaptapLogo() { return Is({eAppTag::cn_taptap}); }
    static bool showSignature() { return false; }
    static bool showPatents() { return Is({eAppTag::cn_an}); }
    static bool showAgeTips() { return IsChineseAndroidStore(); }
    // cn_an is named here because IsChineseAndroidStore does not include it.
    static bool showHealthTips() { return IsChineseAndroidStore() || Is({eAppTag::cn_ios, eAppTag::cn_an}); }
    static bool showPrivacyAgree() { return IsChineseAndroidStore(); }

    // -- The settings

    static bool showSettingUser() { return IsChineseAndroidStore(); }
    // Unlike the user agreement above, this is shown for cn_ios too, which has a privacy text of
    // its own in privacyStringKey.
    static bool showSettingPrivacy() { return IsChineseAndroidStore() || Is({eAppTag::cn_ios}); }
    static bool showSupportEmail() { return Is({eAppTag::cn_mmy, eAppTag::cn_oppo}); }
    static bool showQuitButton() { return Is({eAppTag::cn_vivo}); }
    static std::string userAgreementStringKey();
    static std::string privacyStringKey();

    // -- Elsewhere

    static bool showRateDialog() { return IsWestern() || Is({eAppTag::cn_ios}); }
    static bool showPictureMoreGame() { return Is({eAppTag::cn_oppo}); }
    static bool showMoreGame() { return IsWestern(); }
    static bool canShare() { return IsWestern(); }
    static bool showBabyBorn() { return true; }
    static std::string shareIconName();
    // A remote switch for each A/B variant.
    static bool enableDiyFunction();

private:
    static bool Is(std::initializer_list<eAppTag> tags);
    static bool IsWestern() { return Is({eAppTag::en_ios, eAppTag::en_gp}); }
    // Covers the tags from cn_233 to cn_mi. A switch meant for cn_an or huaweioversea as well has
    // to name them.
    static bool IsChineseAndroidStore();
};
