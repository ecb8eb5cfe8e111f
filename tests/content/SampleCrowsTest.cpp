#include "content/sample/SampleCrows.hpp"
#include "kit/damage/DamageTypes.hpp"
#include "kit/movement/Movement.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace SampleCrows;
using DrelkAssets::DamageableSystem::Damageable;

/// Stands in for the level's mover: only whether it may move, and how fast, matter here.
class PerchedMovement final : public DrelkAssets::Navigation::Movement {
public:
    bool IsMoving() const override { return false; }
    void TeleportToPosition(Vector3 position) override { Object().SetPosition(position); }
    void LookAt(Vector3 /*position*/) override {}
    void GradualLookAt(Vector3 /*position*/) override {}
};

class SampleCrowsTest : public GameTest {
protected:
    SampleCrowsTest()
        : field(SceneObject::Create("Field")),
          crow(AddCrow(field, "Crow", {0, 0, 0}, [](SceneObject& crow) { crow.Add<PerchedMovement>(); })),
          health(crow.Get<Damageable>()),
          movement(crow.Get<PerchedMovement>()) {}

    bool Shows(const char* look) const { return crow.FindChild(look)->IsActiveSelf(); }

    SceneObject& field;
    SceneObject& crow;
    Damageable& health;
    PerchedMovement& movement;
};

TEST_F(SampleCrowsTest, ACrowHitByAFireSeedBurnsDownOverTimeAndAStoneFellsIt) {
    EXPECT_EQ(health.Health(), kCrowHealth);
    EXPECT_FALSE(Shows("Flames"));
    FireSeedHit().Damage(health, 10, false);
    EXPECT_EQ(health.Health(), 20);
    EXPECT_TRUE(Shows("Flames"));

    StepSeconds(1.5f);
    EXPECT_NEAR(health.Health(), 12.5f, 0.2f) << "half of the burn's 15";
    EXPECT_TRUE(Shows("Flames"));
    StepSeconds(1.7f);
    EXPECT_NEAR(health.Health(), 5, 0.2f);
    EXPECT_FALSE(Shows("Flames"));

    StoneHit().Damage(health, 10, false);
    EXPECT_FALSE(health.IsAlive());
    EXPECT_FALSE(movement.CanMove());
    StepSeconds(0.5f);
    EXPECT_NEAR(glm::dot(crow.Up(), Math::kUp), 0, 1e-3f) << "it lies on its side";
    EXPECT_TRUE(crow.IsActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !crow.IsActiveSelf(); }, 2)) << "and leaves the field";
    EXPECT_NEAR(glm::dot(crow.Up(), Math::kUp), 1, 1e-3f) << "stood up again for reuse";
    EXPECT_TRUE(movement.CanMove());
}

TEST_F(SampleCrowsTest, ACrowHitByAnIceSeedStopsUnderFrostAndWalksOnWhenItThaws) {
    IceSeedHit().Damage(health, 8, false);
    EXPECT_EQ(movement.LinearSpeedRatio(), 0);
    EXPECT_TRUE(Shows("Frost"));
    StepSeconds(1.9f);
    EXPECT_EQ(movement.LinearSpeedRatio(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(movement.LinearSpeedRatio(), 1);
    EXPECT_FALSE(Shows("Frost"));
    EXPECT_NEAR(health.Health(), 30 - 8 - 4, 1e-3f) << "the freeze dealt a quarter of the hit a second, for 2 s";
    EXPECT_TRUE(movement.CanMove());
}

TEST_F(SampleCrowsTest, AThornHedgeHurtsTheCrowsThatWalkInAndSparesTheKeeper) {
    AddThornHedge(field, {0, 0, 0}, {2, 1, 0.6f}, 5);
    SceneObject& keeper = SceneObject::Build("Keeper", nullptr, [](SceneObject& root) {
        root.Add<Damageable>().maxHealth = 10;
        root.Add<SphereCollider>().center = {0, 0.5f, 0};
    });
    for (SceneObject* walker : {&crow, &keeper}) {
        walker->SetPosition({0, 0, 4});
    }
    StepFrames(3);
    for (SceneObject* walker : {&crow, &keeper}) {
        walker->SetPosition({0, 0, 0});
    }
    StepFrames(3);
    EXPECT_EQ(health.Health(), kCrowHealth - 5);
    EXPECT_EQ(keeper.Get<Damageable>().Health(), 10);
}

}  // namespace
