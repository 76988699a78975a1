/*
 * Plays a sound effect and instantiates the unlock effect on the given node.
 */
#include "data/items/UnlockCelebration.h"

#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

void CelebrateUnlock(Node& where) {
    SampleSound2D::PlayEffect("2004");
    ZelkUtils::Instantiate("Effect/unlock", where);
}
