/*
 * Builds looping particle effects from markup and checks when each one ends, or where its
 * particles arrive. Since the particle system loops, an end has to come from the behaviour under
 * test. A Ref turns false once its node is destroyed, which is how most of these tests notice the
 * end.
 */
#include "engine/particles/ParticleSystem.h"
#include "framework/FrameworkTest.h"
#include "framework/effects/AutoDestroy.h"
#include "framework/effects/ParticleSystemTarget.h"

using namespace GameFramework;

namespace {

class EffectsTest : public FrameworkTest {
protected:
    static Ref<Node> Make(std::string_view behaviour) {
        return Build(fmt::format(R"(<node name="fx" scale=".01">{}
            <ParticleSystem sprites="fx_dot" loop="true" rate="20" life="1.5" speed="300"/></node>)",
                                 behaviour));
    }
};

TEST_F(EffectsTest, EachEffectEndsAtItsTime) {
    // ParticleSystemAutoDestroy waits for the running time and then for the last particle, which
    // lives 1.5 seconds: 2 + 1.5 = 3.5. Equal minimum and maximum leave nothing to chance. Each
    // effect is checked 0.05 seconds before and after its time.
    const std::pair<const char*, double> cases[] = {
        {"<AutoDestroy Delay='1'/>", 1},
        {"<ParticleSystemAutoDestroy/>", 1.5},
        {"<ParticleSystemAutoDestroy minDuration='2' maxDuration='2'/>", 3.5},
    };
    for (const auto& [behaviour, seconds] : cases) {
        const Ref<Node> effect = Make(behaviour);
        RunSeconds(seconds - 0.05);
        EXPECT_TRUE(effect) << behaviour;
        RunSeconds(0.1);
        EXPECT_FALSE(effect) << behaviour;
    }
}

TEST_F(EffectsTest, StopEndsTheRunningTimeEarly) {
    const Ref<Node> effect =
        Make("<ParticleSystemAutoDestroy minDuration='50' maxDuration='60' isReallyDestroy='false'/>");
    RunSeconds(1);
    effect->Get<ParticleSystemAutoDestroy>()->Stop();
    RunSeconds(1.45);
    // One particle is born every 0.05 seconds, so 1.45 seconds after the stop only the very last
    // ones can be left.
    EXPECT_LE(effect->Get<ParticleSystem>()->Particles().size(), 2u);
    RunSeconds(0.1);
    // The node is switched off and not destroyed because isReallyDestroy is false, so it can still
    // be asked.
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(EffectsTest, SwitchingOffCanEndAnEffect) {
    const Ref<Node> effect = Make("<ParticleSystemAutoDestroy isDisposeDisable='true'/>");
    effect->SetActive(false);
    RunFrames();
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, ParticlesReachTheirTargetOnAScaledCanvas) {
    const Ref<Node> effect = Make("<ParticleSystemTarget/>");
    effect->Get<ParticleSystemTarget>()->Target = Build("<node name='purse' pos='-3,6'/>");
    // Shorter than the life of 1.5 seconds, so the first particle still exists. At 300 x .01 = 3
    // units a second it would cover 3.6 units by itself, while the purse is about 6.7 away.
    RunSeconds(1.2);
    EXPECT_THAT(effect->ToWorld(effect->Get<ParticleSystem>()->Particles()[0].position), IsWithin(0.1f, Vec2(-3, 6)));
}

} // namespace
