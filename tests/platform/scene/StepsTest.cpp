/*
 * Runs small scenes frame by frame and checks the exact order in which components are created,
 * enabled, started, stepped, disabled and destroyed. Diarist components append the object's name
 * and the step to one shared diary, then run the hook a test has stored under that step's name,
 * which lets a test change the scene in the middle of a walk. Tests mostly empty the diary once
 * their setup is done, so that the next reading shows just the steps of the act under test. The
 * later tests cover failures, restarts, and the poses of parented objects and rectangles.
 */
#include "platform/core/Failures.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/UiRect.hpp"
#include "support/GameTest.hpp"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lives outside the scene, so that a component's last step can still be read after the component
// is gone.
std::vector<std::string> diary;

/// Writes each of its steps in the diary, then does whatever the test has hooked to that step.
class Diarist : public Component {
public:
    // Keyed by the word passed to Note, such as "enabled"; a key that matches no step simply never
    // runs.
    std::map<std::string, Action> hooks;
    Ref<Diarist> partner;

private:
    void HandleCreated() override { Note("created"); }
    void HandleEnabled() override { Note("enabled"); }
    void HandleStarted() override { Note("started"); }
    void HandleFrame() override { Note("frame"); }
    void HandleDisabled() override { Note("disabled"); }
    void HandleDestroyed() override { Note("destroyed"); }

    void Note(const std::string& step) {
        diary.push_back(Object().Name() + ' ' + step);
        // A copy, so that the hook stays alive while it runs even when it destroys this component
        // and the map with it. A step without a hook gets an empty Action, which tests false.
        if (const Action hook = hooks[step]) {
            hook();
        }
    }
};

class Steps : public GameTest {
protected:
    // The diary is shared by the whole program, so lines left by an earlier test must go first.
    Steps() { diary.clear(); }

    static std::vector<std::string> Read() { return std::exchange(diary, {}); }
    static Diarist& Make(std::string name) { return SceneObject::Create(std::move(name)).Add<Diarist>(); }
};

// The mask has a bit for each frame step a type overrides. Diarist overrides HandleFrame, which
// gives the one bit; its other steps, such as HandleStarted, do not count.
static_assert(FrameStepsOf<Diarist>() == 1 << static_cast<int>(FrameStep::Frame));
static_assert(FrameStepsOf<Component>() == 0);

TEST_F(Steps, TheOldSceneGoesBeforeTheNewOneIsCreatedAndAllAreCreatedBeforeAnyStarts) {
    Scenes::Register("First", [](Scene& scene) { scene.Add("old").Add<Diarist>(); });
    Scenes::Register("Second", [](Scene& scene) {
        scene.Add("a").Add<Diarist>();
        scene.Add("b").Add<Diarist>();
    });
    runtime->Start();
    SceneObject& kept = SceneObject::Create("kept");
    kept.KeepAcrossScenes();
    StepFrames();
    Read();

    // The load waits for the next frame: "old" still gets its frame step before the scene is
    // swapped. "a" and "b" start within that same frame but get no frame step of their own yet.
    Scenes::Load("Second");
    StepFrames();

    EXPECT_THAT(Read(), ElementsAre("old frame", "old disabled", "old destroyed", "a created", "a enabled", "b created",
                                    "b enabled", "a started", "b started"));
    EXPECT_EQ(Scenes::FindNamed("kept"), &kept);
}

TEST_F(Steps, AHeldLoadWaitsAtNineTenths) {
    Scenes::Register("First", [](Scene&) {});
    Scenes::Register("Second", [](Scene&) {});
    runtime->Start();
    const auto load = Scenes::LoadAsync("Second");
    // Set before any frame passes, so the load has no chance to activate the scene on its own.
    load->allowSceneActivation = false;
    StepSeconds(1);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "First");

    load->allowSceneActivation = true;
    StepFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Second");
}

TEST_F(Steps, AnInstanceIsWhollyWiredAndConfiguredBeforeItsFirstStepAndThePrototypeRunsNone) {
    auto& prototype = DefineTemplate<Diarist>("parent", [](SceneObject& root) {
        auto& parent = root.Add<Diarist>();
        parent.partner = root.AddChild("child").Add<Diarist>();
    });
    // A frame passes to show that the prototype's components stay silent, not merely that their
    // steps come late.
    StepFrames();
    EXPECT_THAT(Read(), IsEmpty());

    // The callback renames the root before its first step, which is why the diary reads "copy
    // created" and not "parent created".
    Diarist& instance = Instantiate(prototype, nullptr, [](Diarist& parent) { parent.Object().SetName("copy"); });

    EXPECT_THAT(Read(), ElementsAre("copy created", "copy enabled", "child created", "child enabled"));
    // The partner set in the template pointed at the prototype's child; in the copy it must point
    // at the copy's own.
    EXPECT_EQ(instance.partner->Object().Parent(), &instance.Object());
}

TEST_F(Steps, DeactivatingInsideTheEnabledStepDisablesAtOnceAndNeverTwice) {
    Diarist& parent = Make("parent");
    parent.Object().AddChild("child").Add<Diarist>();
    // Switched off first, so that the hook is in place when the object is next enabled.
    parent.Object().SetActive(false);
    parent.hooks["enabled"] = [&] { parent.Object().SetActive(false); };
    Read();

    parent.Object().SetActive(true);
    StepFrames();

    // The child is absent, as its parent is inactive again before the walk gets to it. Nothing
    // starts either, though a frame has passed.
    EXPECT_THAT(Read(), ElementsAre("parent enabled", "parent disabled"));
}

TEST_F(Steps, ReactivatingInsideTheDisabledStepTakesEveryComponentDownAndUpAgain) {
    Diarist& parent = Make("parent");
    parent.Object().AddChild("child").Add<Diarist>();
    parent.hooks["disabled"] = [&] { parent.Object().SetActive(true); };
    Read();

    parent.Object().SetActive(false);

    // The hook's SetActive(true) does not cut the walk short: the child is still disabled before
    // either of them is enabled again.
    EXPECT_THAT(Read(), ElementsAre("parent disabled", "child disabled", "parent enabled", "child enabled"));
}

TEST_F(Steps, WhatJoinsADyingObjectStillLivesAWholeLife) {
    for (const char* step : {"disabled", "destroyed"}) {
        Diarist& parent = Make("parent");
        parent.hooks[step] = [&] { parent.Object().AddChild("late").Add<Diarist>(); };

        parent.Object().DestroyImmediately();

        // Only the late child's life is checked, so the parent's lines, those of its making
        // included, are dropped.
        std::erase_if(diary, [](const std::string& line) { return line.starts_with("parent"); });
        EXPECT_THAT(Read(), ElementsAre("late created", "late enabled", "late disabled", "late destroyed")) << step;
    }
}

TEST_F(Steps, WhatANewSceneDestroysAsItOpensIsGoneBeforeItIsDrawn) {
    Scenes::Register("First", [](Scene&) {});
    Scenes::Register("Second", [](Scene& scene) {
        auto& spare = scene.Add("spare").Add<Diarist>();
        spare.hooks["created"] = [&spare] { spare.Object().Destroy(); };
    });
    runtime->Start();

    Scenes::Load("Second");
    StepFrames();

    // One frame both opens the scene and carries out the Destroy() asked for in the created step.
    EXPECT_EQ(diary.back(), "spare destroyed");
}

TEST_F(Steps, ObjectsMayBeDestroyedAndMadeDuringAWalk) {
    Diarist& first = Make("first");
    const Ref<Diarist> second = Make("second");
    const Ref<Diarist> third = Make("third");
    StepFrames();
    first.hooks["frame"] = [&] {
        second->Object().DestroyImmediately();
        third->Object().Destroy();
        first.Object().DestroyImmediately();
        Make(first.Object().Name() + "'s heir");
    };
    Read();

    StepFrames();

    // "second" dies before its turn and gets no frame step. "third" is only marked by Destroy(),
    // so it still has its frame and goes at the end. The heir, made during the walk, starts in
    // this frame but is not stepped in it.
    EXPECT_THAT(Read(), ElementsAre("first frame", "second disabled", "second destroyed", "first disabled",
                                    "first destroyed", "first's heir created", "first's heir enabled", "third frame",
                                    "first's heir started", "third disabled", "third destroyed"));
    EXPECT_FALSE(second || third);
}

TEST_F(Steps, AChildMayDestroyItsParentWhileItIsBeingDestroyedItself) {
    const Ref<Diarist> parent = Make("parent");
    auto& child = parent->Object().AddChild("child").Add<Diarist>();
    // The parent's destruction comes back to the child, which is already going down; each step
    // must still appear just once.
    child.hooks["disabled"] = [&] { parent->Object().DestroyImmediately(); };
    Read();

    child.Object().DestroyImmediately();
    StepFrames(2);

    EXPECT_THAT(Read(), testing::UnorderedElementsAre("child disabled", "parent disabled", "parent destroyed",
                                                      "child destroyed"));
}

TEST_F(Steps, AnExceptionIsCountedWithItsObjectsPathAndPlayGoesOn) {
    auto& faulty = SceneObject::Create("garden").AddChild("faulty").Add<Diarist>();
    // The partner was never set, so using it throws.
    faulty.hooks["frame"] = [&] { faulty.partner->Destroy(); };
    Make("sound");

    StepFrames();

    EXPECT_EQ(diary.back(), "sound frame");
    ExpectFailure("garden/faulty");
}

TEST_F(Steps, NeitherAFailingHookNorAFailingCrashReporterCostsTheNextHookItsTurn) {
    Failures::Reported.AddStatic([] { Fail("the reporter is broken"); });
    Application::Suspending.AddStatic([] { Fail("the hook is broken"); });
    Application::Suspending.AddStatic([] { diary.emplace_back("saved"); });

    Restart();

    EXPECT_THAT(Read(), ElementsAre("saved"));
    // One is the hook's failure, the other the reporter's own on hearing of it. The second is not
    // reported in turn, or the count would keep rising.
    EXPECT_EQ(Failures::Count(), 2);
    ExpectFailure("is broken");
}

TEST_F(Steps, ARestartSavesLastAndLeavesNothingOfTheOldRun) {
    // Static, so both live through the restart: only a reset can bring 8 back to 7 and drop the
    // listener that would fail the test.
    static RunState<int> visits{7};
    static StaticEvent<> visited;
    struct Purse : Asset {
        int coins = 0;
    };
    ++*visits;
    visited.AddStatic([] { ADD_FAILURE(); });
    Assets::Define<Purse>("Purse").coins = 5;
    const Ref<Diarist> singleton = Make("service");
    singleton->Object().KeepAcrossScenes();
    Application::Suspending.AddStatic([] { diary.emplace_back("saved"); });
    Read();

    Restart();
    visited.Raise();

    EXPECT_THAT(Read(), ElementsAre("service disabled", "service destroyed", "saved"));
    EXPECT_EQ(*visits, 7);
    // Defining the same name again gives a fresh asset, without the 5 coins of the old run.
    EXPECT_EQ(Assets::Define<Purse>("Purse").coins, 0);
    EXPECT_FALSE(singleton);
}

using Transforms = GameTest;

TEST_F(Transforms, ANewParentKeepsTheWorldPoseAndAZeroScaleGivesNumbers) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalAngle(90);
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({10, 4, 0});

    child.SetParent(parent);
    // The child is 4 above its parent. Turned back by 90 degrees that offset is (4, 0), and halved
    // by the scale it is (2, 0). Its angle, 0 - 90, is given as 270.
    EXPECT_NEAR(child.LocalPosition().x, 2, 1e-5);
    EXPECT_NEAR(child.LocalAngle(), 270, 1e-3);
    EXPECT_NEAR(child.Position().y, 4, 1e-5);

    parent.SetLocalScale(0);
    EXPECT_EQ(child.Position(), parent.Position());
    // A scale of 0 has no inverse; the answer is zero instead of infinities.
    EXPECT_EQ(parent.InverseTransformPoint({1, 2, 3}), Vector3(0));
}

TEST_F(Transforms, RectanglesFollowTheirParentAndRememberBeingMoved) {
    SceneObject& panel = SceneObject::Create("panel");
    panel.Rect().SetSize({100, 100});
    UiRect& backdrop = panel.AddChild("backdrop").Rect().Stretch(10);
    UiRect& badge = backdrop.Object().AddChild("badge").Rect().Place(Anchor::kTopRight, {0, 0}, {20, 20});
    badge.Object().SetLocalPosition({35, 40, 0});

    panel.Rect().SetSize({220, 420});

    EXPECT_EQ(backdrop.Size(), Vector2(200, 400));
    // The backdrop was 80 wide and high, so its top right corner stood at (40, 40) and a badge
    // moved to (35, 40) is (-5, 0) from it. In the larger panel the corner is at (100, 200), which
    // puts the badge at (95, 200).
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(-5, 0));
    EXPECT_EQ(badge.Object().Position(), Vector3(95, 200, 0));
}

}  // namespace
