/*
 * Finds the store from the application's tag and answers the questions that need more than a list
 * of stores. The tag is read and matched again at every call, as nothing is kept here. The DIY
 * switch does not look at the store but at the A/B variant.
 */
#include "data/variants/DifferenceManager.h"

#include "app/GameApplication.h"
#include "data/variants/ABTestManager.h"
#include "engine/core/Strings.h"

namespace {

// In the order of eAppTag.
constexpr std::string_view kTagNames[] = {"unknown",       "en_ios",  "en_gp",  "cn_ios",    "cn_an",
                                          "huaweioversea", "cn_233",  "cn_mao", "cn_taptap", "cn_mmy",
                                          "cn_oppo",       "cn_vivo", "cn_mi"};

} // namespace

DifferenceManager::eAppTag DifferenceManager::appTag() {
    const std::string name = ToLowerAscii(Trim(GameApplication::Instance().appTag()));
    const auto found = std::ranges::find(kTagNames, name);
    // The index in kTagNames becomes the enumerator: "cn_ios" stands at index 3, which is
    // eAppTag::cn_ios. A name that is not in the list becomes unknown.
    return found == std::end(kTagNames) ? eAppTag::unknown : static_cast<eAppTag>(found - std::begin(kTagNames));
}

bool DifferenceManager::Is(std::initializer_list<eAppTag> tags) {
    return std::ranges::find(tags, appTag()) != tags.end();
}

bool DifferenceManager::IsChineseAndroidStore() {
    using enum eAppTag;
    return Is({cn_233, cn_mao, cn_taptap, cn_mmy, cn_oppo, cn_vivo, cn_mi});
}

std::string DifferenceManager::userAgreementStringKey() {
    return "@1115";
}

std::string DifferenceManager::privacyStringKey() {
    switch (appTag()) {
    case eAppTag::cn_oppo: return "@1123";
    case eAppTag::cn_ios: return "@1124";
    default: return "@1114";
    }
}

std::string DifferenceManager::shareIconName() {
    return IsWestern() ? "icon_facebook_en" : "icon_facebook_cn";
}

bool DifferenceManager::enableDiyFunction() {
    // Variant 2 reads the switch "diyfunction_2". A test that was not set in this run counts as
    // variant 0 and reads "diyfunction_0".
    return GameApplication::Instance().GetRemoteBool(fmt::format("diyfunction_{}", ABTestManager::Get()), false);
}
