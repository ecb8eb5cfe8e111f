/*
 * Steps a small game through the life of a pickup: the drop, the hop, the flight into a collector,
 * the time-out and the return to the pool. OrangeTemplate builds the pickups and AddCollector the
 * side that takes them; the tests then advance time with StepSeconds or StepUntil. Results are
 * read from the objects themselves, from the Diary that listens to a pickup's events, and from the
 * static list in TallyPickup, which outlives a test and is therefore emptied by the fixture's
 * constructor.
 */
#include "framework/helpers/ZoneListener.hpp"
#include "kit/pickups/Pickup.hpp"
#include "kit/pickups/PickupSpawner.hpp"
#include "kit/pickups/Pickupper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Templates.hpp"
#include "support/GameTest.hpp"

#include <set>

namespace {

using namespace DrelkAssets::PickupSystem;

constexpr float kHop = 0.5f;

/// Counts how often each of its instances is dropped, and how far.
class TallyPickup final : public Pickup {
public:
    // Shared by all instances, so that a test can count pickups which the spawner made and to
    // which it holds no reference.
    static inline std::vector<float> drops;

    // The radius is noted first and the base class then does the real drop, so the pickup behaves
    // like an ordinary one.
    void Drop(float radius) override {
        drops.push_back(radius);
        Pickup::Drop(radius);
    }
};

/// What a pickup told, in order, with the number of the frame.
struct Diary {
    std::vector<std::string> lines;

    // Both handlers keep a pointer to this diary, so it must stay where it is for as long as the
    // pickup can raise its events. The name is copied into each of them.
    void Follow(Pickup& pickup, const std::string& name) {
        pickup.BeingPickedUp.Add(pickup, [this, name] { lines.push_back(name + " flies in"); });
        pickup.PickedUp.Add(pickup, [this, name] { lines.push_back(name + " collected"); });
    }

    int Count(const std::string& line) const { return static_cast<int>(std::ranges::count(lines, line)); }
};

class PickupsTest : public GameTest {
protected:
    PickupsTest() { TallyPickup::drops.clear(); }

    /// An orange that hops for half a second, a metre high at the middle, and fades out when its time is up.
    static TallyPickup& OrangeTemplate(bool hasTimeout = false) {
        // Tests call this again for each orange and rely on reaching the same pool, so the name is
        // what identifies the template. The variant with a time-out needs a name of its own, or
        // the two would be mixed up.
        return DefineTemplate<TallyPickup>(
            hasTimeout ? "TestTimedOrange" : "TestOrange", [hasTimeout](SceneObject& root) {
                auto& trigger = root.Add<SphereCollider>();
                trigger.isTrigger = true;
                trigger.radius = 0.2f;
                auto& pickup = root.Add<TallyPickup>();
                pickup.triggerCollider = trigger;
                // Time and height both run from 0 to 1 here: 0.25 s into the hop of 0.5 s the
                // curve gives 1, which times maxHeight is one metre.
                pickup.heightCurve = AnimationCurve::Polyline({{0, 0}, {0.5f, 1}, {1, 0}});
                pickup.maxHeight = 1;
                pickup.dropDuration = kHop;
                pickup.hasTimeout = hasTimeout;
                pickup.timeout = 5;
                auto& animator = root.Add<Animator>();
                animator.Add(Clip("Idle"));
                // Shrinks the orange for 0.3 s and then switches its object off, which also frees
                // it for the pool.
                animator.Add(Clip("Deactivate").Scale({{0, 1}, {0.3f, 0}}).AtEnd(root, &SceneObject::SetActive, false))
                    .OnTrigger();
                root.Add<PickupListener>();
            });
    }

    /// A collector at `at` whose pickups fly in over `seconds`, shrinking to nothing on the way.
    Pickupper& AddCollector(Vector3 at, float seconds) {
        return Spawn<Pickupper>([&](Pickupper& collector) {
            // The reach is a child with its own trigger. The collector hears of touches through
            // the listener on that child, which is why it is entered in
            // pickupTriggerEnterListeners below.
            SceneObject& reach = collector.Object().AddChild("Reach");
            auto& trigger = reach.Add<SphereCollider>();
            trigger.isTrigger = true;
            trigger.radius = 0.5f;
            collector.Object().SetPosition(at);
            collector.pickupTriggerEnterListeners = {reach.Add<ZoneEnterListener>()};
            collector.positionCurve = AnimationCurve::Linear(0, 0, 1, 1);
            collector.scaleCurve = AnimationCurve::Linear(0, 1, 1, 0);
            collector.pickupAbsorbDuration = seconds;
        });
    }

    Diary diary;
};

TEST_F(PickupsTest, ASpawnerDropsACountFromItsRangeWithoutItsTopEachARadiusFromItsRange) {
    struct Case {
        Vector2Int countRange;
        std::set<int> counts;
    };
    // The top of the range is left out, so 2 to 5 gives 2, 3 or 4. Equal ends still give that one
    // number instead of nothing.
    for (const Case& test : {Case{{2, 5}, {2, 3, 4}}, Case{{3, 3}, {3}}}) {
        SCOPED_TRACE(test.countRange.y);
        auto& spawner = Spawn<PickupSpawner>([&](PickupSpawner& spawner) {
            spawner.pickupTemplate = OrangeTemplate();
            spawner.countRange = test.countRange;
            spawner.radiusRange = {1, 2};
            spawner.Object().SetPosition({3, 0, 3});
        });
        std::set<int> counts;
        // If the three counts are equally likely, the chance that 60 spawns miss one of them is
        // below one in a billion, so comparing the whole set is reliable.
        for (int spawn = 0; spawn < 60; ++spawn) {
            TallyPickup::drops.clear();
            spawner.Spawn();
            counts.insert(static_cast<int>(TallyPickup::drops.size()));
            for (float radius : TallyPickup::drops) {
                ASSERT_GE(radius, 1);
                ASSERT_LE(radius, 2);
            }
        }
        EXPECT_EQ(counts, test.counts);
    }
}

TEST_F(PickupsTest, APickupHopsItsRadiusAwayOverItsCurveAndIsReusedAsNew) {
    Pickup& orange = OrangeTemplate().Create({1, 0, 1}, 2);
    SceneObject& object = orange.Object();
    EXPECT_TRUE(orange.IsDropping());
    EXPECT_FALSE(orange.TriggerCollider()->IsEnabled()) << "out of reach while it hops";
    StepSeconds(kHop / 2);
    EXPECT_NEAR(object.Position().y, 1, 0.05f) << "at the top of the hop half way";
    // This makes 0.75 s in all, well past the end of the hop at 0.5 s.
    StepSeconds(kHop);
    EXPECT_FALSE(orange.IsDropping());
    EXPECT_TRUE(orange.TriggerCollider()->IsEnabled());
    EXPECT_EQ(object.Position().y, 0);
    // Just the distance is checked, since the direction of the hop is left open.
    EXPECT_NEAR(glm::length(object.Position() - Vector3(1, 0, 1)), 2, 1e-4f);

    // Leaves the orange small and switched off, as a fade or a flight would, to show that Create
    // restores the scale of a reused instance.
    object.SetLocalScale(0.2f);
    object.SetActive(false);
    Pickup& again = OrangeTemplate().Create({0, 0, 0}, 0);
    EXPECT_EQ(&again, &orange);
    EXPECT_EQ(object.LocalScale(), Vector3(1));
    EXPECT_TRUE(again.IsDropping());
}

TEST_F(PickupsTest, APickupIsCollectedOnceAfterItLandsAndFliesIntoTheCollector) {
    Pickupper& collector = AddCollector({0, 0, 0}, 0.5f);
    Pickupper& second = AddCollector({0.3f, 0, 0}, 0.5f);
    Pickup& orange = OrangeTemplate().Create({0, 0, 0}, 0);
    diary.Follow(orange, "orange");
    int listened = 0;
    orange.Object().Find<PickupListener>()->onPickedUp.Add(orange, [&] { ++listened; });

    StepSeconds(kHop * 0.8f);
    EXPECT_TRUE(diary.lines.empty()) << "not while it hops";
    // It lands inside both collectors' reach: switching its trigger on counts as touching them.
    ASSERT_TRUE(StepUntil([&] { return !diary.lines.empty(); }, kHop));
    EXPECT_THAT(diary.lines, testing::ElementsAre("orange flies in"));
    EXPECT_TRUE(orange.IsBeingAbsorbed());
    const bool byFirst = collector.absorbingPickups.size() == 1;
    // Which collector hears the touch first does not matter. The two flags differ exactly when one
    // of them holds the orange and the other does not.
    EXPECT_NE(byFirst, second.absorbingPickups.size() == 1) << "one collector takes it";

    Pickupper& taker = byFirst ? collector : second;
    // Moved in mid-flight, so that the final position tells whether the flight aims at the
    // collector's present place or at the place of the touch.
    taker.Object().SetPosition({0, 0, 2});
    StepSeconds(0.25f);
    // Half of the 0.5 s flight has passed, and the scale curve falls from 1 to 0, so about 0.5 is
    // left.
    EXPECT_NEAR(orange.Object().LocalScale().x, 0.5f, 0.05f);
    StepSeconds(0.3f);
    EXPECT_THAT(diary.lines, testing::ElementsAre("orange flies in", "orange collected"));
    EXPECT_EQ(listened, 1);
    EXPECT_FALSE(orange.Object().IsActiveSelf());
    EXPECT_EQ(orange.Object().Position(), Vector3(0, 0, 2)) << "it ends where the collector has gone";
    EXPECT_TRUE(taker.absorbingPickups.empty());
}

TEST_F(PickupsTest, WithNoFlightAPickupIsCollectedInTheFrameOfTheTouch) {
    AddCollector({0, 0, 0}, 0);
    Pickup& orange = OrangeTemplate().Create({0, 0, 0}, 0);
    diary.Follow(orange, "orange");
    // StepUntil stops at the first frame that has a line in the diary; finding both lines there
    // proves that no frame lies between them.
    ASSERT_TRUE(StepUntil([&] { return !diary.lines.empty(); }, 2));
    EXPECT_THAT(diary.lines, testing::ElementsAre("orange flies in", "orange collected"));
    EXPECT_FALSE(orange.Object().IsActiveSelf());
}

TEST_F(PickupsTest, APickupTimesOutUnlessItIsFlyingInAndOnceFadingIsNotTaken) {
    Pickupper& collector = AddCollector({0, 0, 0}, 20);
    Pickup& near = OrangeTemplate(true).Create({0, 0, 0}, 0);
    Pickup& far = OrangeTemplate(true).Create({9, 0, 9}, 0);
    diary.Follow(far, "far");
    auto& fading = *far.Object().Find<Animator>();
    StepSeconds(4.9f);
    EXPECT_TRUE(fading.IsIn("Idle"));
    // Now 5.1 s have passed since the drop. The fade has begun, so the 5 s count from the drop and
    // not from the landing at 0.5 s.
    StepSeconds(0.2f);
    EXPECT_TRUE(fading.IsIn("Deactivate"));
    EXPECT_TRUE(near.Object().Find<Animator>()->IsIn("Idle")) << "flying in for good";
    // Its clip will switch it off on the way, so that it would never arrive.
    collector.Object().SetPosition(far.Object().Position());
    // The clip of 0.3 s ends within this time, while the collector stands right over the orange.
    StepSeconds(0.4f);
    EXPECT_FALSE(far.Object().IsActiveSelf()) << "its clip switched it off";
    EXPECT_THAT(diary.lines, testing::IsEmpty());
    EXPECT_TRUE(near.Object().IsActiveSelf());
}

TEST_F(PickupsTest, SwitchingTheCollectorOffCollectsWhatIsInFlightOnce) {
    struct Case {
        const char* what;
        bool byListener;
    };
    for (const Case& test : {Case{"switched off", false}, Case{"switched off by a listener", true}}) {
        SCOPED_TRACE(test.what);
        Restart();
        // The fixture lives on through the restart, so lines of the first case would otherwise be
        // counted in the second.
        diary = {};
        Pickupper& collector = AddCollector({0, 0, 0}, 1);
        Pickup& first = OrangeTemplate().Create({0, 0, 0}, 0);
        // The first orange lands at 0.5 s and is already flying when the second is dropped. The
        // second lands 0.5 s later, when the first is still about 0.4 s short of arriving, so both
        // are in flight together.
        StepSeconds(kHop * 1.2f);
        Pickup& second = OrangeTemplate().Create({0, 0, 0}, 0);
        diary.Follow(first, "first");
        diary.Follow(second, "second");
        ASSERT_TRUE(StepUntil([&] { return collector.absorbingPickups.size() == 2; }, 1));
        // The pool hands an orange out again at once; neither the flight that it left nor the switch must take it.
        Pickup* reused = nullptr;
        const auto dropAnother = [&] { reused = &OrangeTemplate().Create({5, 0, 5}, 0); };
        if (test.byListener) {
            // The collector is switched off from inside the event of an arrival, while the second
            // orange is still in flight. The new orange is dropped before that, so that it already
            // exists when the collector ends its flights.
            first.PickedUp.Add(collector, [&] {
                dropAnother();
                collector.SetEnabled(false);
            });
            ASSERT_TRUE(StepUntil([&] { return diary.Count("first collected") > 0; }, 2));
            // Getting the same instance means that it was already free when PickedUp reached the
            // listener.
            EXPECT_EQ(reused, &first) << "the orange that has just arrived";
        } else {
            collector.SetEnabled(false);
            dropAnother();
        }
        // Longer than a whole flight of 1 s, so a flight left over by mistake would have ended and
        // moved or collected the reused orange.
        StepSeconds(1.5f);
        EXPECT_EQ(diary.Count("first collected"), 1);
        EXPECT_EQ(diary.Count("second collected"), 1);
        EXPECT_TRUE(collector.absorbingPickups.empty());
        EXPECT_TRUE(reused->Object().IsActiveSelf());
        EXPECT_EQ(reused->Object().Position(), Vector3(5, 0, 5));
    }
}

TEST_F(PickupsTest, GraphicsComeTurnedAsTheTemplateAndAnimatedOnlyWhenAsked) {
    auto& look = DefineTemplate<PickupGraphics>("TestLook", [](SceneObject& root) {
        root.SetLocalRotation(Math::AngleAxis(30, Math::kUp));
        auto& graphics = root.Add<PickupGraphics>();
        graphics.animation = root.Add<ClipPlayer>(Clip("Spin").RotateBy({{0, 0}, {1, 360}}).Loop());
    });
    PickupGraphics& still = look.Create(false);
    EXPECT_FALSE(still.animation->IsEnabled());
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(still.Object().LocalRotation(), Math::AngleAxis(30, Math::kUp)), 1, 1e-5f);
    still.Object().SetActive(false);
    EXPECT_TRUE(look.Create(true).animation->IsEnabled());
}

}  // namespace
