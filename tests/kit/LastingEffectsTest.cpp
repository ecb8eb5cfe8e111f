/*
 * Puts burns, freezes and stuns on one crow, lets game time pass, and checks the hits it takes,
 * the order of the start and finish events and the speed ratio of its mover. The fixture
 * subscribes before a test body runs, so the hits and the effects string log what happens from the
 * first call on. A freeze works on two components: it deals damage of its own and stuns the crow
 * through its Stunnable_Default, and the stun is what holds the mover's speed ratio at 0. Burns
 * and freezes are counted, so overlapping ones share one start and one finish event.
 */
#include "kit/damage/Damageable.hpp"
#include "kit/damage/LastingEffects.hpp"
#include "kit/movement/Movement.hpp"
#include "support/GameTest.hpp"

#include <numeric>

namespace {

using namespace DrelkAssets::DamageableSystem;

/// A mover that stands where it is: only its speed ratio matters here.
class StandingMovement final : public DrelkAssets::Navigation::Movement {
public:
    bool IsMoving() const override { return false; }
    void TeleportToPosition(Vector3 /*position*/) override {}
    void LookAt(Vector3 /*position*/) override {}
    void GradualLookAt(Vector3 /*position*/) override {}
};

class LastingEffectsTest : public GameTest {
protected:
    /// A crow of 100 health that burns, freezes and can be stunned, and writes down the hits that it takes and the
    /// effects that start and finish on it.
    LastingEffectsTest()
        : crow(SceneObject::Build("Crow", nullptr,
                                  [](SceneObject& root) {
                                      root.Add<Damageable>().maxHealth = 100;
                                      root.Add<StandingMovement>();
                                      root.Add<Stunnable_Default>();
                                      root.Add<Burnable_Default>();
                                      root.Add<Freezable_Default>();
                                  })),
          health(crow.Get<Damageable>()),
          burnable(crow.Get<Burnable_Default>()),
          freezable(crow.Get<Freezable_Default>()),
          stunnable(crow.Get<Stunnable_Default>()),
          movement(crow.Get<StandingMovement>()) {
        // Hits of 0 are logged too, so the length of the list counts the steps of damage and not
        // only those that hurt.
        health.Damaged().Add(scope, [this](IDamageable&, float damage, bool) { hits.push_back(damage); });
        burnable.BurningStarted().Add(scope, [this] { effects += "burning "; });
        burnable.BurningFinished().Add(scope, [this] { effects += "burnt "; });
        freezable.FreezingStarted().Add(scope, [this] { effects += "freezing "; });
        freezable.FreezingFinished().Add(scope, [this] { effects += "thawed "; });
        stunnable.StunStarted().Add(scope, [this] { effects += "stunned "; });
        stunnable.StunFinished().Add(scope, [this] { effects += "free "; });
    }

    // The sum starts from 0.0f to be kept in float; an int 0 would cut each partial sum to a whole
    // number.
    float Dealt() const { return std::accumulate(hits.begin(), hits.end(), 0.0f); }

    SubscriptionScope scope;
    // Stands before the references below because members are initialised in the order of their
    // declaration, and each of those is fetched from the crow.
    SceneObject& crow;
    Damageable& health;
    Burnable_Default& burnable;
    Freezable_Default& freezable;
    Stunnable_Default& stunnable;
    StandingMovement& movement;
    std::vector<float> hits;
    std::string effects;
};

// The whole is 2 seconds at 5 per second, so 10.
TEST_F(LastingEffectsTest, ABurnDealsItsWholeOverItsTimeFromAHitOfNothingAndMayOvershootByAFrame) {
    burnable.Burn(2, 5, false);
    EXPECT_EQ(hits, std::vector<float>{0}) << "the first step comes at once";
    EXPECT_TRUE(burnable.IsBurning());
    StepSeconds(1);
    EXPECT_NEAR(Dealt(), 5, 1e-3f);
    StepSeconds(1.1f);
    EXPECT_FALSE(burnable.IsBurning());
    EXPECT_GE(Dealt(), 10 - 1e-3f);
    // The last frame deals a full frame's worth even when less time is left, so the total may pass
    // 10 by up to 5 * kFrameTime.
    EXPECT_LE(Dealt(), 10 + 5 * kFrameTime + 1e-3f);
    EXPECT_EQ(effects, "burning burnt ");
}

// 2.01 seconds at 5 per second make 10.05. Unlike a burn, a freeze cuts its last step down to the
// time that is left.
TEST_F(LastingEffectsTest, AFreezeDealsExactlyItsWholeAndStunsForItsLength) {
    // A length that ends between two frames, so that the last frame runs past it.
    freezable.Freeze(2.01f, 5, false);
    // The stun is announced first, so it is already in force when the listeners of FreezingStarted
    // run.
    EXPECT_EQ(effects, "stunned freezing ");
    EXPECT_EQ(movement.LinearSpeedRatio(), 0);
    EXPECT_FLOAT_EQ(stunnable.Duration(), 2.01f);
    StepSeconds(2.5f);
    EXPECT_NEAR(Dealt(), 10.05f, 1e-4f) << "nothing past the end";
    // Both end with the same frame, in whichever order that frame takes them.
    EXPECT_THAT(effects, testing::AnyOf("stunned freezing thawed free ", "stunned freezing free thawed "));
    EXPECT_EQ(movement.LinearSpeedRatio(), 1);
}

// The first burn runs from 0 to 1 second and the second from 0.5 to 1.5. At 1.25 seconds one is
// left and at 1.75 none, yet the log holds a single start and a single finish.
TEST_F(LastingEffectsTest, OverlappingEffectsRaiseTheirFlagOnceUntilTheLastEnds) {
    burnable.Burn(1, 1, false);
    StepSeconds(0.5f);
    burnable.Burn(1, 1, false);
    EXPECT_EQ(burnable.ActiveBurnCount(), 2);
    StepSeconds(0.75f);
    EXPECT_EQ(burnable.ActiveBurnCount(), 1);
    EXPECT_TRUE(burnable.IsBurning());
    StepSeconds(0.5f);
    EXPECT_EQ(burnable.ActiveBurnCount(), 0);
    EXPECT_EQ(effects, "burning burnt ");
}

TEST_F(LastingEffectsTest, EffectsThatWouldDealNothingOrMeetASwitchedOffComponentDoNothing) {
    struct Case {
        const char* what;
        float duration;
        float damagePerSecond;
        bool isEnabled;
    };
    // The cases share one crow and the logs are not cleared between them, so a case that left a
    // trace would also fail those after it. The switched off case comes last, with a time and a
    // damage that would otherwise take effect.
    for (const Case& effect : {Case{"no time", 0, 5, true}, Case{"no damage", 2, 0, true},
                               Case{"backwards", -1, 5, true}, Case{"switched off", 2, 5, false}}) {
        burnable.SetEnabled(effect.isEnabled);
        freezable.SetEnabled(effect.isEnabled);
        burnable.Burn(effect.duration, effect.damagePerSecond, false);
        freezable.Freeze(effect.duration, effect.damagePerSecond, false);
        // Even the first hit of 0 would be logged, so a routine that had started would show here.
        StepFrames(2);
        EXPECT_TRUE(hits.empty()) << effect.what;
        EXPECT_EQ(effects, "") << effect.what;
        EXPECT_FALSE(stunnable.IsStunned()) << effect.what;
    }
}

// The stun becomes the longer of the two lengths, not their sum: 1 left and a freeze of 3 give 3,
// while 5 left stays 5. No frame passes in between, so the lengths read back whole.
TEST_F(LastingEffectsTest, AFreezeStretchesAShorterStunToItsLengthAndLeavesALongerOne) {
    struct Case {
        float stunLeft;
        float stunAfter;
    };
    for (const Case& stun : {Case{1, 3}, Case{5, 5}}) {
        stunnable.SetDuration(stun.stunLeft);
        freezable.Freeze(3, 1, false);
        EXPECT_FLOAT_EQ(stunnable.Duration(), stun.stunAfter) << stun.stunLeft;
        // Takes the stun away, so that the next case does not begin with what this one left.
        stunnable.SetDuration(0);
    }
}

// Two stuns of 2 and 1 seconds last 3 together: the crow is still held at 2.9 seconds and free at
// 3.1. The second only lengthens the first, so the log shows one start and one finish.
TEST_F(LastingEffectsTest, StunsAddUpStopTheMoverThroughoutAndWearOff) {
    stunnable.Stun(2);
    stunnable.Stun(1);
    EXPECT_FLOAT_EQ(stunnable.Duration(), 3);
    StepSeconds(2.9f);
    EXPECT_TRUE(stunnable.IsStunned());
    EXPECT_EQ(movement.LinearSpeedRatio(), 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(stunnable.IsStunned());
    EXPECT_EQ(movement.LinearSpeedRatio(), 1);
    EXPECT_EQ(effects, "stunned free ");

    stunnable.Stun(2);
    // 2 - 5 would be -3, but the length stops at 0. The stun ends within this call, without
    // waiting for a frame, and so does the one that SetEnabled(false) ends below.
    stunnable.Stun(-5);
    EXPECT_EQ(stunnable.Duration(), 0) << "a negative stun shortens it, down to none";
    stunnable.Stun(2);
    stunnable.SetEnabled(false);
    EXPECT_EQ(stunnable.Duration(), 0);
    EXPECT_EQ(movement.LinearSpeedRatio(), 1);
    EXPECT_EQ(effects, "stunned free stunned free stunned free ");
}

TEST_F(LastingEffectsTest, AFallenTargetBurnsNoMoreAndStopsBurningAtItsNextFrame) {
    // At 5 per second 3 health last about 0.6 seconds, well inside the burn's 2, so much of the
    // burn is still to come when the crow falls.
    health.SetHealth(3);
    burnable.Burn(2, 5, false);
    ASSERT_TRUE(StepUntil([&] { return !health.IsAlive(); }, 2));
    const std::size_t hitsToDeath = hits.size();
    // The hit that kills does not end the burn: its routine finds the target fallen only when it
    // runs again in the next frame.
    EXPECT_TRUE(burnable.IsBurning());
    StepFrames(1);
    EXPECT_FALSE(burnable.IsBurning());
    StepSeconds(2);
    EXPECT_EQ(hits.size(), hitsToDeath);
}

TEST_F(LastingEffectsTest, ADisableCountsTheRunningEffectsOutForGoodAndTheNextOneCountsAfresh) {
    burnable.Burn(1, 1, false);
    freezable.Freeze(1, 1, false);
    StepSeconds(0.5f);
    burnable.SetEnabled(false);
    freezable.SetEnabled(false);
    // There is no "free" here: the stun belongs to the Stunnable_Default, which stays on, so it
    // outlasts the freeze that caused it.
    EXPECT_EQ(effects, "burning stunned freezing burnt thawed ");
    burnable.SetEnabled(true);
    freezable.SetEnabled(true);

    // The routines go on with their object and end after the reset: they must not count themselves out again.
    StepSeconds(0.75f);
    EXPECT_EQ(burnable.ActiveBurnCount(), 0);
    EXPECT_EQ(freezable.ActiveFreezeCount(), 0);
    // 1.25 seconds have passed, so the stun of 1 second has worn off and its "free" goes with the
    // old log. The next freeze therefore logs "stunned" again.
    effects.clear();
    burnable.Burn(1, 1, false);
    freezable.Freeze(1, 1, false);
    EXPECT_TRUE(burnable.IsBurning());
    EXPECT_TRUE(freezable.IsFreezing());
    EXPECT_EQ(effects, "burning stunned freezing ");

    // A deactivated crow stops its routines: back again, it takes no more of them.
    crow.SetActive(false);
    const std::size_t hitsBefore = hits.size();
    crow.SetActive(true);
    // Longer than the 1 second that both effects had, so a routine that had lived on would have
    // hit again by now.
    StepSeconds(1.5f);
    EXPECT_EQ(hits.size(), hitsBefore);
    EXPECT_FALSE(burnable.IsBurning());
    // The finishes stand in the order in which the constructor adds the components: stun, burn,
    // freeze.
    EXPECT_EQ(effects, "burning stunned freezing free burnt thawed ");
}

TEST_F(LastingEffectsTest, ABurnWhoseStartSwitchesItsComponentOffIsCountedOutWithTheRest) {
    // As a crow that shrugs off fire might: the burn's own start turns its burning off.
    SubscriptionScope immunity;
    // The handler runs inside Burn, so the component is reset while the burn is only just being
    // counted in.
    burnable.BurningStarted().Add(immunity, [this] { burnable.SetEnabled(false); });
    burnable.Burn(1, 1, false);
    // Without this the second burn below would switch its component off as well.
    burnable.BurningStarted().RemoveAll(immunity);
    StepSeconds(1.5f);
    // A burn counted out twice, or not at all, would leave something other than 0 here.
    EXPECT_EQ(burnable.ActiveBurnCount(), 0);

    burnable.SetEnabled(true);
    burnable.Burn(1, 1, false);
    EXPECT_TRUE(burnable.IsBurning());
    EXPECT_EQ(effects, "burning burnt burning ");
}

}  // namespace
