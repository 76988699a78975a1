#include "hub/common/RewardPopup.h"

#include "data/GlobalDefinition.h"
#include "framework/sound/SampleSound2D.h"

namespace {

constexpr const char* kFanfareSound = "2004";

} // namespace

void RewardPopup::Celebrate() {
    GlobalDefinition::FillTextNodes(GetNode());
    GameFramework::SampleSound2D::PlayEffect(kFanfareSound);
}
