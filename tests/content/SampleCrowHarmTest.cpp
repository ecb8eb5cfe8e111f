/*
 * Checks what fire, ice, stone and thorn hits do to a crow, first in numbers and then in pixels.
 * The first fixture builds one crow whose mover goes nowhere, applies hits to its Damageable,
 * steps the game on and reads back health, mover state and the looks shown under Body. The second
 * lines up three walking crows, hits two of them between two captures, and compares the pictures
 * around them, with the untouched crow as the control.
 */
#include "content/sample/SampleCrowHarm.hpp"
#include "content/sample/SampleCrows.hpp"
#include "content/theme/Theme.hpp"
#include "kit/damage/DamageTypes.hpp"
#include "kit/movement/Movement.hpp"
#include "kit/movement/PositionalMovement_NavMesh.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Sun.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/PixelTest.hpp"
#include "support/SunlitGroundTest.hpp"

#include <cstdlib>

namespace {

using namespace SampleCrowHarm;
using DrelkAssets::DamageableSystem::Damageable;

/// Stands in for the level's mover: only whether it may move, and how fast, matter here.
class PerchedMovement final : public DrelkAssets::Navigation::Movement {
public:
    bool IsMoving() const override { return false; }
    void TeleportToPosition(Vector3 position) override { Object().SetPosition(position); }
    void LookAt(Vector3 /*position*/) override {}
    void GradualLookAt(Vector3 /*position*/) override {}
};

class SampleCrowHarmTest : public GameTest {
protected:
    SampleCrowHarmTest()
        : field(SceneObject::Create("Field")),
          crow(SceneObject::Build("Crow", &field,
                                  [](SceneObject& crow) {
                                      // Shows looks for the flames and the frost beneath this
                                      // child, so its name has to match the path used there.
                                      crow.AddChild("Body");
                                      crow.Add<PerchedMovement>();
                                      MakeHurtable(crow);
                                  })),
          health(crow.Get<Damageable>()),
          movement(crow.Get<PerchedMovement>()) {}

    // A look has to exist even while it is hidden: the search result is dereferenced unchecked,
    // and the active flag alone tells shown from hidden.
    bool Shows(const std::string& look) const { return crow.FindChild("Body/" + look)->IsActiveSelf(); }

    // Members are initialised in the order declared here, whatever the constructor's list says:
    // the crow needs the field as its parent, and the last two are looked up on the finished crow.
    SceneObject& field;
    SceneObject& crow;
    Damageable& health;
    PerchedMovement& movement;
};

TEST_F(SampleCrowHarmTest, ACrowHitByAFireSeedBurnsDownOverTimeAndAStoneFellsIt) {
    EXPECT_EQ(health.Health(), kCrowHealth);
    EXPECT_FALSE(Shows("Flames"));
    // The hit's own 10 comes off at once, before a frame is stepped; the burn takes its share
    // later.
    FireSeedHit().Damage(health, 10, false);
    EXPECT_EQ(health.Health(), 20);
    EXPECT_TRUE(Shows("Flames"));

    StepSeconds(1.5f);
    EXPECT_NEAR(health.Health(), 12.5f, 0.2f) << "half of the burn's 15";
    EXPECT_TRUE(Shows("Flames"));
    // That makes 3.2 s since the hit. At 5 a second the burn has then spent its whole 15, so 20 -
    // 15 = 5 is left and the flames are out.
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

TEST_F(SampleCrowHarmTest, ACrowHitByAnIceSeedStopsUnderFrostAndWalksOnWhenItThaws) {
    IceSeedHit().Damage(health, 8, false);
    EXPECT_EQ(movement.LinearSpeedRatio(), 0);
    EXPECT_TRUE(Shows("Frost"));
    // The two steps straddle the thaw at 2 s: still frozen at 1.9 s, free at 2.1 s.
    StepSeconds(1.9f);
    EXPECT_EQ(movement.LinearSpeedRatio(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(movement.LinearSpeedRatio(), 1);
    EXPECT_FALSE(Shows("Frost"));
    EXPECT_NEAR(health.Health(), 30 - 8 - 4, 1e-3f) << "the freeze dealt a quarter of the hit a second, for 2 s";
    EXPECT_TRUE(movement.CanMove());
}

TEST_F(SampleCrowHarmTest, AThornHedgeHurtsTheCrowsThatWalkInAndSparesTheKeeper) {
    AddThornHedge(field, {0, 0, 0}, {2, 1, 0.6f}, 5);
    SceneObject& keeper = SceneObject::Build("Keeper", nullptr, [](SceneObject& root) {
        root.Add<Damageable>().maxHealth = 10;
        root.Add<SphereCollider>().center = {0, 0.5f, 0};
    });
    // Both spend three frames clear of the hedge first, so that the jump to its middle counts as
    // walking in.
    for (SceneObject* walker : {&crow, &keeper}) {
        walker->SetPosition({0, 0, 4});
    }
    StepFrames(3);
    for (SceneObject* walker : {&crow, &keeper}) {
        walker->SetPosition({0, 0, 0});
    }
    StepFrames(3);
    // Three frames inside cost one hit of 5, not one for each frame.
    EXPECT_EQ(health.Health(), kCrowHealth - 5);
    EXPECT_EQ(keeper.Get<Damageable>().Health(), 10);
}

/// Three crows on sunlit ground, as the orchard's camera sees them.
class SampleCrowHarmPictureTest : public SunlitGroundTest {
protected:
    SampleCrowHarmPictureTest() : SunlitGroundTest(20) { LookFrom({0, 2, -3.4f}, {0, -1.6f, 3.4f}); }

    /// How much the picture changed in a small square round where `point` is seen.
    float ChangeAround(const Bitmap& before, const Bitmap& after, Vector3 point) const {
        const Vector3 seen = camera.WorldToViewportPoint(point);
        const int cx = static_cast<int>(seen.x * static_cast<float>(before.width));
        const int cy = static_cast<int>(seen.y * static_cast<float>(before.height));
        float change = 0;
        for (int y = cy - 8; y <= cy + 8; ++y) {
            for (int x = cx - 8; x <= cx + 8; ++x) {
                const Color a = before.At(x, y);
                const Color b = after.At(x, y);
                change += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
        }
        return change;
    }

    SceneObject& field = world;
};

TEST_F(SampleCrowHarmPictureTest, ABurningCrowShowsFlamesAndAFrozenOneFrost) {
    SceneObject& grove = SceneObject::Build("Grove", &field, [](SceneObject& root) {
        // The box is 1 high and centred at -0.5, which puts the walkable top at height 0.
        root.Add<NavMeshSource>().AddBox({0, -0.5f, 0}, {10, 1, 10});
        for (int i = 0; i < 3; ++i) {
            MakeHurtable(SampleCrows::AddCrow(root, {}, {}).Object());
        }
    });
    // Held still and in a row, so that only their looks change the picture.
    for (int i = 0; i < 3; ++i) {
        SceneObject& crow = grove.Child(i);
        crow.Get<NavMeshAgent>().SetEnabled(false);
        crow.Get<Animator>().SetEnabled(false);
        crow.SetPosition({0.9f * static_cast<float>(i - 1), 0, 0});
        crow.SetRotation(Math::AngleAxis(180, Math::kUp));
    }
    const auto crow = [&](int index) -> Damageable& { return grove.Child(index).Get<Damageable>(); };
    const Damageable& still = crow(0);
    Damageable& burning = crow(1);
    Damageable& frozen = crow(2);
    StepFrames(2);
    // Taken after the crows are placed and two frames have passed, so that the hits are what
    // differs in the second picture.
    const Bitmap before = window.Capture();
    FireSeedHit().Damage(burning, 4, false);
    IceSeedHit().Damage(frozen, 4, false);
    StepFrames(2);
    const Bitmap after = window.Capture();

    const Vector3 overHead{0, 0.85f, 0};
    // Offsets are in world axes. The crows are turned to face the camera at negative z, so -0.2 is
    // on the side it sees.
    const Vector3 belly{0, 0.3f, -0.2f};
    // A sum of 20 is about 0.07 for each of the 289 pixels, while the untouched crow below may
    // change by less than 0.004.
    EXPECT_GT(ChangeAround(before, after, burning.GetSceneObject().Position() + overHead), 20) << "flames";
    EXPECT_GT(ChangeAround(before, after, frozen.GetSceneObject().Position() + belly), 20) << "frost";
    EXPECT_LT(ChangeAround(before, after, still.GetSceneObject().Position() + overHead), 1);
    EXPECT_LT(ChangeAround(before, after, still.GetSceneObject().Position() + belly), 1);

    // Set NARENJ_CROWS to a folder to keep the picture.
    if (const char* folder = std::getenv("NARENJ_CROWS")) {
        after.SavePng(std::string(folder) + "/crow-harm.png");
    }
}

}  // namespace
