/*
 * Holds the shared steps of celebrating a reward, and looks up a piece's name, which is empty when
 * piece or name is missing.
 */
#include "hub/common/RewardPopup.h"

#include "data/GlobalDefinition.h"
#include "framework/sound/SampleSound2D.h"

namespace {

constexpr const char* kFanfareSound = "2004";

} // namespace

std::string PrizeNameOf(const Row<DressUpTemplate>& piece) {
    return piece && piece->Name ? piece->Name->text : std::string();
}

void RewardPopup::Celebrate() {
    GlobalDefinition::FillTextNodes(GetNode());
    GameFramework::SampleSound2D::PlayEffect(kFanfareSound);
}
