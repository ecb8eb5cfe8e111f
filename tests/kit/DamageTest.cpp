/*
 * Drives the health and damage components through hits, burns, freezes and trigger zones, and
 * compares the health left and the events raised with expected values. The cases share the
 * DamageTest fixture: Target spawns a damageable at a chosen health, and Listen appends words to
 * story, so one string comparison checks which events came, in what order and with what amounts.
 * Subscriptions pile up in scope during a case, so it is story that gets cleared between steps,
 * not the listeners. Lasting effects and zones need simulated time, so those cases step frames or
 * seconds before they look at the result.
 */
#include "kit/damage/DamageTypes.hpp"
#include "kit/damage/Damageable.hpp"
#include "kit/damage/DamageableDamager.hpp"
#include "kit/damage/DamageableListeners.hpp"
#include "kit/damage/FreezableListener.hpp"
#include "kit/damage/LastingEffects.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/Assets.hpp"
#include "support/GameTest.hpp"

#include <fmt/format.h>

namespace {

using namespace DrelkAssets::DamageableSystem;

/// Spares the damageables whose objects carry the tag "Friend".
class ThornDamager final : public DamageableDamager<Damageable> {
public:
    // False spares the target. The zone case relies on it: the "Friend" stays at 100 while the
    // untagged crow drops to 85.
    bool MeetsCondition(Damageable& damageable) override { return damageable.Object().Tag() != "Friend"; }
};

/// A healable that heals by adding to its health, as a game might define one.
class Patient final : public Component, public IHealable {
public:
    Event<IDamageable&>& HealthChanged() override { return healthChanged_; }
    Event<IDamageable&, float, bool>& Damaged() override { return damaged_; }
    Event<IDamageable&>& Died() override { return died_; }
    Event<IHealable&, float>& Healed() override { return healed_; }
    SceneObject& GetSceneObject() const override { return Object(); }
    float Health() const override { return health_; }
    float MaxHealth() const override { return 10; }

    // The new health is stored before the first event goes out, so a handler that reads Health()
    // sees the value after the hit. Died comes last, and a health of exactly 0 already counts as
    // dead.
    void Damage(float damage, bool isCritical) override {
        health_ -= damage;
        healthChanged_.Raise(*this);
        damaged_.Raise(*this, damage, isCritical);
        if (health_ <= 0) {
            died_.Raise(*this);
        }
    }

    // The sum is not capped at MaxHealth: Heal(3) on a fresh patient gives 13, and the listener
    // case counts on that when it deals 13 to bring it to 0.
    void Heal(float amount) override {
        health_ += amount;
        healthChanged_.Raise(*this);
        healed_.Raise(*this, amount);
    }

private:
    Event<IDamageable&> healthChanged_;
    Event<IDamageable&, float, bool> damaged_;
    Event<IDamageable&> died_;
    Event<IHealable&, float> healed_;
    float health_ = 10;
};

class DamageTest : public GameTest {
protected:
    // The maximum is set inside the spawn callback, because a damageable fills its health from it
    // as it starts; SetHealth then moves the health to the wanted value. Call this before Listen,
    // or the change made here lands in story too.
    Damageable& Target(float maxHealth, float health) {
        Damageable& target = Spawn<Damageable>([&](Damageable& damageable) { damageable.maxHealth = maxHealth; });
        target.SetHealth(health);
        return target;
    }

    /// Writes down everything that the damageable tells, from now on.
    void Listen(IDamageable& damageable) {
        damageable.HealthChanged().Add(scope, [this] { story += "changed "; });
        damageable.Damaged().Add(scope, [this](IDamageable&, float damage, bool isCritical) {
            // Writes the amount the event reports, which can be less than the amount asked for,
            // and marks a critical hit with "!". Each word ends in a space, so the expected
            // strings do too.
            story += fmt::format("damaged {}{} ", damage, isCritical ? "!" : "");
        });
        damageable.Died().Add(scope, [this] { story += "died "; });
    }

    // Keeps the subscriptions of the whole case, including those to damageables from earlier
    // rounds of a loop.
    SubscriptionScope scope;
    std::string story;
};

TEST_F(DamageTest, AHitTakesAtMostTheHealthLeftAndKillsOnceForEachFall) {
    Damageable& crow = Spawn<Damageable>([](Damageable& damageable) { damageable.maxHealth = 100; });
    EXPECT_EQ(crow.Health(), 100) << "it starts full";
    crow.SetHealth(20);
    Listen(crow);

    // Only 20 health is left, so the hit of 30 is cut to 20, and 20 is also what the event
    // reports.
    crow.Damage(30, true);
    EXPECT_EQ(crow.Health(), 0);
    EXPECT_FALSE(crow.IsAlive());
    EXPECT_EQ(story, "changed damaged 20! died ");

    story.clear();
    // At 0 health the hit is cut to 0. The changed and damaged events still go out, but died needs
    // a fall from above 0.
    crow.Damage(30, false);
    EXPECT_EQ(story, "changed damaged 0 ") << "the fallen take nothing and do not die again";

    // The story is not cleared here, so the expected text opens with the words of the previous
    // hit. The first "changed" after them comes from InitializeHealth, which refills the crow to
    // 100.
    crow.InitializeHealth();
    crow.Damage(100, false);
    EXPECT_EQ(story, "changed damaged 0 changed changed damaged 100 died ") << "a reused crow dies again";
}

TEST_F(DamageTest, HitsOfNothingOrLessAndANewMaximumKillNobody) {
    struct Case {
        float damage;
        float health;
        const char* story;
    };
    // A negative hit is not cut to 0: 100 - (-5) gives 105, above the maximum of 100.
    for (const Case& hit : {Case{0, 100, "changed damaged 0 "}, Case{-5, 105, "changed damaged -5 "}}) {
        Damageable& crow = Target(100, 100);
        // Drops the words of the round before. The crow of that round is still subscribed but is
        // not hit again, so it adds nothing.
        story.clear();
        Listen(crow);
        crow.Damage(hit.damage, false);
        EXPECT_EQ(crow.Health(), hit.health) << hit.damage;
        EXPECT_EQ(story, hit.story) << hit.damage;
    }

    Damageable& crow = Target(100, 40);
    story.clear();
    Listen(crow);
    // The health of 40 fits under the new maximum of 60 and stays as it is, yet one changed event
    // is still raised.
    crow.SetMaxHealth(60);
    EXPECT_EQ(story, "changed ");
    EXPECT_EQ(crow.Health(), 40);
    EXPECT_EQ(crow.MaxHealth(), 60);
}

TEST_F(DamageTest, FireAndIceHitPlainlyAndLeaveTheirEffectOnlyOnThoseThatTakeIt) {
    auto& fire = Assets::Create<DamageType_Fire>();
    fire.SetDuration(2);
    // The effect's damage per second is the hit times this ratio: a hit of 10 leaves 10 * 0.5 = 5
    // a second, so about 10 more over the 2 seconds.
    fire.SetRelativeDamage(0.5f);
    auto& ice = Assets::Create<DamageType_Ice>();
    ice.duration = 2;
    ice.relativeDamage = 0.5f;

    // The crow can burn and freeze, while the stone below has health only. The same damage types
    // therefore show both outcomes.
    SceneObject& crow = SceneObject::Build("Crow", nullptr, [](SceneObject& root) {
        root.Add<Damageable>().maxHealth = 100;
        root.Add<Burnable_Default>();
        root.Add<Freezable_Default>();
    });
    auto& health = crow.Get<Damageable>();
    Damageable& stone = Target(100, 100);

    fire.Damage(health, 10, false);
    ice.Damage(stone, 10, false);
    EXPECT_EQ(health.Health(), 90);
    EXPECT_TRUE(crow.Get<Burnable_Default>().IsBurning());
    EXPECT_EQ(stone.Health(), 90) << "nothing on the stone burns or freezes";

    // Steps a little past the duration of 2 s so that the burn has surely ended. The tolerance in
    // the health check is the damage of one frame, as the effect may run a frame more or less.
    StepSeconds(2.1f);
    EXPECT_FALSE(crow.Get<Burnable_Default>().IsBurning());
    EXPECT_NEAR(health.Health(), 80, 5 * kFrameTime) << "the burn dealt about 2 s at 5 a second";

    // From about 80, the hit takes 10 at once and the freeze about 10 more over its 2 seconds,
    // which leaves about 60.
    ice.Damage(health, 10, false);
    EXPECT_TRUE(crow.Get<Freezable_Default>().IsFreezing());
    StepSeconds(2.1f);
    EXPECT_NEAR(health.Health(), 60, 5 * kFrameTime);

    // The earlier freeze ran out during the 2.1 s above, so the check that follows sees the
    // outcome of this hit alone: 10 * 0 is nothing a second.
    ice.relativeDamage = 0;
    ice.Damage(health, 10, false);
    EXPECT_FALSE(crow.Get<Freezable_Default>().IsFreezing()) << "an ice hit that deals nothing a second freezes not";
}

TEST_F(DamageTest, ADamagerHurtsWhatEntersItsZonesUnlessSwitchedOffOrSpared) {
    SceneObject& zone = SceneObject::Build("Thorns", nullptr, [](SceneObject& root) {
        root.Add<BoxCollider>().isTrigger = true;
        root.Add<ZoneEnterListener>();
    });
    auto& thorns = Spawn<ThornDamager>([&](ThornDamager& damager) {
        damager.damage = 15;
        // The damager hurts through the listeners listed here, so the zone may be a separate
        // object. They are set in the spawn callback, before the damager starts.
        damager.damageTriggerEnterListeners = {zone.Get<ZoneEnterListener>()};
    });
    // Its collider is on a child, so the hit is found on the body's object.
    const auto crow = [](const char* tag) -> Damageable& {
        SceneObject& body = SceneObject::Build("Crow", nullptr, [&](SceneObject& root) {
            root.SetTag(tag);
            // Starts away from the zone at the origin, so that the first entry is the one walkIn
            // makes.
            root.SetPosition({5, 0, 0});
            auto& rigidBody = root.Add<RigidBody>();
            // Kinematic, so that gravity and collisions do not move the crow and its place is set
            // by walkIn alone.
            rigidBody.isKinematic = true;
            root.Add<Damageable>().maxHealth = 100;
            SceneObject::Build("Wing", &root, [](SceneObject& wing) { wing.Add<SphereCollider>().radius = 0.3f; });
        });
        return body.Get<Damageable>();
    };
    Damageable& foe = crow("Untagged");
    Damageable& friendly = crow("Friend");
    // Damage comes on entering, so the target is first moved out and given frames to leave.
    // Without that, a second walk of a crow already at the origin would be no new entry.
    const auto walkIn = [this](Damageable& target) {
        target.Object().SetPosition({5, 0, 0});
        StepFrames(3);
        target.Object().SetPosition({0, 0, 0});
        StepFrames(3);
    };

    walkIn(foe);
    walkIn(friendly);
    EXPECT_EQ(foe.Health(), 85);
    EXPECT_EQ(friendly.Health(), 100) << "spared by its condition";

    thorns.SetIsEnabled(false);
    walkIn(foe);
    EXPECT_EQ(foe.Health(), 85) << "switched off";
    // The entry made while switched off is not made up for later: one more walk takes just 15,
    // from 85 to 70.
    thorns.SetIsEnabled(true);
    walkIn(foe);
    EXPECT_EQ(foe.Health(), 70);

    SceneObject& pebble = SceneObject::Build("Pebble", nullptr, [](SceneObject& root) {
        root.SetPosition({5, 0, 0});
        root.Add<SphereCollider>().radius = 0.3f;
    });
    // A thing with no health is left alone: the fixture fails on any failure that the hit would count.
    pebble.SetPosition({0, 0, 0});
    StepFrames(3);
}

TEST_F(DamageTest, ListenersPassOnTheNewsOfTheirObjects) {
    SceneObject& crow = SceneObject::Build("Crow", nullptr, [](SceneObject& root) {
        root.Add<Damageable>().maxHealth = 10;
        root.Add<Burnable_Default>();
        root.Add<Freezable_Default>();
        root.Add<DamageableListenerBase>();
    });
    auto& listener = crow.Get<DamageableListenerBase>();
    // Nobody assigned this field: the listener found the damageable on its own object. The burn
    // and freeze listeners below sit on other objects and are given their targets.
    EXPECT_EQ(listener.damageable, crow.Find<Damageable>());
    auto& burns = Spawn<BurnableListener>([&](BurnableListener& l) { l.burnable = crow.Get<Burnable_Default>(); });
    auto& freezes =
        Spawn<Kit::FreezableListener>([&](Kit::FreezableListener& l) { l.freezable = crow.Get<Freezable_Default>(); });
    listener.onHealthChanged.Add(scope, [this] { story += "changed "; });
    listener.onDamaged.Add(scope, [this](float damage) { story += fmt::format("damaged {} ", damage); });
    listener.onDied.Add(scope, [this] { story += "died "; });
    // Kept apart from story, because a running burn or freeze also deals damage that writes to
    // story.
    std::string effects;
    burns.onBurningStarted.Add(scope, [&] { effects += "burning "; });
    burns.onBurningFinished.Add(scope, [&] { effects += "burnt "; });
    freezes.onFreezingStarted.Add(scope, [&] { effects += "freezing "; });
    freezes.onFreezingFinished.Add(scope, [&] { effects += "thawed "; });

    crow.Get<Damageable>().Damage(4, false);
    EXPECT_EQ(story, "changed damaged 4 ");
    story.clear();
    crow.Get<Burnable_Default>().Burn(1, 1, false);
    crow.Get<Freezable_Default>().Freeze(1, 1, false);
    // This second call still sends its hit of 0, hence three hits in story, but it raises no
    // further start, and later only one finish.
    crow.Get<Freezable_Default>().Freeze(1, 1, false);
    EXPECT_EQ(story, "changed damaged 0 changed damaged 0 changed damaged 0 ") << "each begins with a hit of 0";
    EXPECT_EQ(effects, "burning freezing ") << "a second freeze while one runs starts nothing new";
    StepSeconds(1.1f);
    EXPECT_EQ(effects, "burning freezing burnt thawed ");

    SceneObject& herb = SceneObject::Build("Herb", nullptr, [](SceneObject& root) {
        root.Add<Patient>();
        root.Add<HealableListener>();
    });
    auto& healable = herb.Get<HealableListener>();
    story.clear();
    healable.onHealed.Add(scope, [this](float amount) { story += fmt::format("healed {} ", amount); });
    healable.onDied.Add(scope, [this] { story += "died "; });
    // The patient goes from 10 to 13, then a hit of 13 brings it to exactly 0 and it dies. Changed
    // and damaged are raised as well, but nothing subscribed to them on this listener.
    herb.Get<Patient>().Heal(3);
    herb.Get<Patient>().Damage(13, false);
    EXPECT_EQ(story, "healed 3 died ");
}

}  // namespace
