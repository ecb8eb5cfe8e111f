/*
 * Checks when a pecking crow costs the grove an orange, by running the same theft undisturbed,
 * with a hit and with a fall. Each case builds its own level and crow, lets half the peck pass,
 * interferes or not, and then counts the oranges twice.
 */
#include "content/sample/GroveFight.hpp"
#include "content/sample/SampleGrove.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "kit/damage/Damageable.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/GameTest.hpp"

namespace {

using DrelkAssets::DamageableSystem::Damageable;
using SampleGrove::CrowTheft;
using SampleGrove::GroveRound;

class GroveFightTest : public GameTest {};

TEST_F(GroveFightTest, ACrowTakesAnOrangeOnlyOnceItHasPeckedUnhurtForTheWholeTime) {
    enum class During { nothing, hit, fall };
    struct Case {
        During during;
        int orangesLeft;
    };
    for (const auto& [during, orangesLeft] : {Case{During::nothing, 4}, Case{During::hit, 5}, Case{During::fall, 5}}) {
        SceneObject& level = SceneObject::Create("Level");
        auto& round = level.Add<GroveRound>();
        round.gameState = level.Add<DrelkAssets::GameManagement::GameStateManager>();
        round.crows = 3;
        round.oranges = 5;
        SceneObject& crow = SceneObject::Create("Crow");
        auto& health = crow.Add<Damageable>();
        health.maxHealth = 30;
        health.InitializeHealth();
        auto& theft = crow.Add<CrowTheft>();
        theft.round = round;
        theft.health = health;
        theft.seconds = 2;
        StepFrames();

        theft.Begin();
        // Half of the 2 seconds, so all five oranges must still be there.
        StepSeconds(1);
        EXPECT_EQ(round.oranges, 5) << "taken before the peck was over";
        if (during == During::hit) {
            health.Damage(1, false);
        } else if (during == During::fall) {
            // The whole of maxHealth, so the crow falls, while the 1 above only hurts it.
            health.Damage(30, false);
        }
        // Now 2.5 seconds after Begin: a peck left alone is over and has taken one, 5 to 4.
        StepSeconds(1.5f);
        EXPECT_EQ(round.oranges, orangesLeft) << static_cast<int>(during);
        // One peck takes one orange at most.
        StepSeconds(3);
        // Long enough for another whole peck, so a theft that repeated itself would show.
        EXPECT_EQ(round.oranges, orangesLeft) << static_cast<int>(during);
        Restart();
    }
}

}  // namespace
