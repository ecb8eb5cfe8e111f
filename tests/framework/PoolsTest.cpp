/*
 * Checks how pooled instances are handed out, returned and cleaned up, and how particle effects
 * are reused and tinted. Most tests take pebbles from one template into a basket, switch objects
 * off or destroy them, and then compare addresses to see whether the next request gives an old
 * instance or a new one. Timing matters: an instance is available as soon as it goes off, but
 * moves under its pool a frame later.
 */
#include "framework/pools/ParticlePool.hpp"
#include "framework/pools/ParticleSystemColorSetter.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "support/GameTest.hpp"

namespace {

class Pebble : public PooledComponent {};

class Pools : public GameTest {
protected:
    Pebble& Take() { return pebbles.Get<Pebble>(&basket, true); }

    Pebble& pebbles = DefineTemplate<Pebble>("Pebble", [](SceneObject& root) { root.Add<Pebble>(); });
    SceneObject& basket = SceneObject::Create("Basket");
};

TEST_F(Pools, InstancesComeBackInOrderAndMoveUnderThePoolAFrameLater) {
    Pebble& first = Take();
    Pebble& second = Take();
    EXPECT_EQ(second.Object().Name(), "Pebble 0");

    second.Object().SetActive(false);
    first.Object().SetActive(false);
    // Instances come back in the order they were switched off, so the second pebble, off first, is
    // handed out first. Taken again within the same frame, it stays in the basket.
    EXPECT_EQ(&Take(), &second);
    StepFrames();

    EXPECT_EQ(first.Object().Parent()->Name(), "Pool-Pebble");
    EXPECT_EQ(second.Object().Parent(), &basket);
}

TEST_F(Pools, DeactivatingAParentReturnsAnInstanceOnceUnlessItOptsOut) {
    Pebble& returning = Take();
    Pebble& staying = Take();
    staying.SetDisableOnParentDisable(false);

    basket.SetActive(false);
    basket.SetActive(true);

    EXPECT_TRUE(staying.Object().IsActiveInHierarchy());
    EXPECT_EQ(&Take(), &returning);
    // Had the basket's switch-off queued the pebble twice, this request would return the same one
    // again while it is in use.
    EXPECT_THAT(&Take(), testing::Not(testing::AnyOf(&returning, &staying)));
}

TEST_F(Pools, AnInstanceTakenAgainInTheFrameItsParentWentOffShows) {
    Pebble& pebble = Take();
    basket.SetActive(false);

    EXPECT_EQ(&pebbles.Get<Pebble>(), &pebble);
    // The basket is still off, so the pebble can be active only because it was taken out from
    // under it.
    EXPECT_TRUE(pebble.Object().IsActiveInHierarchy());
}

TEST_F(Pools, AnInstanceDestroyedWithItsParentIsNeverHandedOut) {
    const Ref<Pebble> lost = Take();
    basket.Destroy();
    StepFrames(2);

    // The reference turns false once its object is destroyed, and the pool must then skip the lost
    // entry.
    EXPECT_FALSE(lost);
    EXPECT_TRUE(pebbles.Get<Pebble>().Object().IsActiveInHierarchy());
}

TEST_F(Pools, CleaningDropsOneTimePoolsAndTheNextRequestMakesANewOne) {
    pebbles.OneTimeUse = true;
    pebbles.PreLoad(3);
    // A second preload adds nothing to a pool that is already filled, so the count below stays at
    // 3.
    pebbles.PreLoad(10);
    StepFrames();
    const Ref<Pool> old = Pool::GetPool(pebbles);
    EXPECT_EQ(old->Object().ChildCount(), 3);

    Pool::CleanPool();
    StepFrames();
    Take();

    EXPECT_FALSE(old);
    // The three preloaded pebbles went with the old pool and are not made again; the one left is
    // from Take.
    EXPECT_EQ(Scenes::FindAll<Pebble>(Search::IncludeInactive).size(), 1U);
}

TEST_F(Pools, ASelfTimingEffectFinishedEarlyIsQueuedOnce) {
    auto& puffs = DefineTemplate<ParticlePool>("Puff", [](SceneObject& root) {
        auto& puff = root.Add<ParticlePool>();
        puff.Particle = AttachParticles(root, {});
        puff.ParticleDuration = 1;
    });
    ParticlePool& first = puffs.Play({}, 1, true);
    // Finished before its one-second timer runs out. When the timer would end, the effect must not
    // be queued again, or the two requests below would return the same one.
    first.Finish();
    StepSeconds(2);

    EXPECT_EQ(&puffs.Play({}, 1, true), &first);
    EXPECT_NE(&puffs.Play({}, 1, false), &first);
    StepSeconds(2);
    EXPECT_EQ(&puffs.Play({}, 1, false), &first);
}

TEST_F(Pools, TintingOverALifetimeSparesTheGreyKeysAndTheFade) {
    constexpr Color kBlue{0, 0, 1, 1};
    ParticleSystem& sparks = AttachParticles(basket, {});
    // White at the start is a grey key and keeps its colour. The red key at the end turns blue,
    // but its alpha of 0 stays, so the fade survives.
    sparks.settings.colorOverLifetime = Gradient{{0, Color::White()}, {1, Color{1, 0, 0, 0}}};

    ParticleSystemColorSetter::SetColor(sparks, ParticleSystemColorSetter::ColorModeEnum::lifetime, true, kBlue);

    EXPECT_EQ(sparks.settings.colorOverLifetime.Evaluate(0), Color::White());
    EXPECT_EQ(sparks.settings.colorOverLifetime.Evaluate(1), kBlue.WithAlpha(0));
}

}  // namespace
