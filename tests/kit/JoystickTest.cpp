/*
 * Plays a finger on a virtual joystick and checks what it reports, then what uses it: a provider
 * that finds or makes the joystick, and a ride that moves by it. A press sets the centre, moves
 * are measured from there, and touch and drag events carry the result on to the listeners. The
 * last tests cover a camera rig that chases the top of a list of targets. Positions are in screen
 * pixels, and upwards on the screen becomes forward, along z, in the direction reported.
 */
#include "kit/camera/CameraManager.hpp"
#include "kit/input/InputManager.hpp"
#include "kit/input/InputProvider.hpp"
#include "kit/input/TestRide.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "support/FingerTest.hpp"

namespace {

using namespace Kit;

// Measures the distance between the two points, so one tolerance covers all three axes.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance)
        << "at " << actual.x << ", " << actual.y << ", " << actual.z;
}

/// A 1000-pixel-wide portrait screen, on which the joystick's radii are 50 and 200 pixels, and a record of its events.
class JoystickTest : public FingerTest {
protected:
    struct Drag {
        Vector3 direction;
        float strength;
    };

    JoystickTest() { Screen::SetSize(1000, 1600); }
    // The screen size is shared by the whole program, so it is put back for whatever test comes
    // next.
    ~JoystickTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    InputManager& AddJoystick(const std::function<void(InputManager&)>& configure = {}) {
        auto& joystick = Spawn<InputManager>([&](InputManager& made) {
            made._dragMin = 0.05f;
            made._dragMax = 0.2f;
            // An empty function must not be called. The given settings come after the usual ones
            // and so override them.
            if (configure) {
                configure(made);
            }
        });
        // Both lists record from here on and are cleared by nothing but a test itself.
        joystick.OnTouchEvent.Add(joystick, [this](bool touching) { touches.push_back(touching); });
        joystick.OnDragEvent.Add(joystick,
                                 [this](Vector3 direction, float strength) { drags.push_back({direction, strength}); });
        return joystick;
    }

    std::vector<bool> touches;
    std::vector<Drag> drags;
};

TEST_F(JoystickTest, ADragBeginsOutsideTheSmallestCircleAndThenGoesOnEvenBackInsideIt) {
    InputManager& joystick = AddJoystick();
    EXPECT_FLOAT_EQ(joystick._minDragRadius, 50);
    EXPECT_FLOAT_EQ(joystick._maxDragRadius, 200);

    Press({400, 400});
    EXPECT_EQ(touches, std::vector<bool>{true});
    EXPECT_EQ(joystick.CenterPos(), Vector2(400, 400));
    // 40 pixels from the centre, short of the 50 at which a drag begins; the handle follows all
    // the same.
    MoveTo({400, 440});
    EXPECT_TRUE(drags.empty()) << "still within the smallest circle";
    EXPECT_FALSE(joystick.IsDragging());
    EXPECT_EQ(joystick.HandlePos(), Vector2(400, 440));

    MoveTo({400, 500});
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_TRUE(joystick.IsDragging());
    ExpectNear(drags.back().direction, {0, 0, 1});
    // 100 pixels of the largest 200.
    EXPECT_FLOAT_EQ(drags.back().strength, 0.5f);

    // 20 pixels to the left, which would not have begun a drag. Strength is still measured from
    // the centre, 20 / 200 = 0.1, and not from the edge of the smallest circle.
    MoveTo({380, 400});
    ASSERT_EQ(drags.size(), 2u) << "a begun drag goes on inside the circle";
    ExpectNear(drags.back().direction, {-1, 0, 0});
    EXPECT_FLOAT_EQ(drags.back().strength, 0.1f);

    MoveTo({400, 400});
    ASSERT_EQ(drags.size(), 3u);
    // On the centre the last direction holds.
    ExpectNear(drags.back().direction, {-1, 0, 0});
    // An offset of no length has no direction of its own, so the strength alone falls to nothing.
    EXPECT_EQ(drags.back().strength, 0);

    Release();
    EXPECT_EQ(touches, (std::vector<bool>{true, false}));
    EXPECT_FALSE(joystick.IsDragging());
}

TEST_F(JoystickTest, TheStrengthFollowsTheDragUpToTheLargestRadiusOnlyWhenAskedTo) {
    struct Case {
        bool distanceSensitive;
        float pull;
        float strength;
    };
    // Sensitive strength is the pull over 200, capped at 1: 100 gives 0.5, and 500 gives 1 instead
    // of 2.5. Without sensitivity a drag of any of these lengths counts in full.
    for (const Case& drag :
         {Case{true, 100, 0.5f}, Case{true, 200, 1}, Case{true, 500, 1}, Case{false, 100, 1}, Case{false, 500, 1}}) {
        SCOPED_TRACE(testing::Message() << drag.pull << (drag.distanceSensitive ? " sensitive" : ""));
        InputManager& joystick =
            AddJoystick([&](InputManager& made) { made._distanceSensitive = drag.distanceSensitive; });
        Press({500, 500});
        MoveTo({500 + drag.pull, 500});
        ASSERT_FALSE(drags.empty());
        EXPECT_FLOAT_EQ(drags.back().strength, drag.strength);
        EXPECT_EQ(joystick.CenterPos(), Vector2(500, 500)) << "a fixed centre stays";
        Release();
        // Each case needs a joystick of its own. One left alive would hear the next press too and
        // add its drags to the same list.
        joystick.Object().Destroy();
        StepFrames();
        drags.clear();
    }
}

TEST_F(JoystickTest, AJoystickWithNoRadiusHasNoStrength) {
    AddJoystick([](InputManager& made) {
        // With a largest radius of 0, dividing the pull by it would give infinity, or no number at
        // all on the centre. The drag is still reported, but with neither strength nor direction.
        made._dragMin = 0;
        made._dragMax = 0;
    });
    Press({500, 500});
    MoveTo({500, 600});
    ASSERT_FALSE(drags.empty());
    for (const Drag& drag : drags) {
        EXPECT_EQ(drag.strength, 0);
        EXPECT_EQ(drag.direction, Vector3(0));
    }
    Release();
}

TEST_F(JoystickTest, AFreeCentreFollowsAFingerBeyondTheLargestRadiusOnly) {
    InputManager& joystick = AddJoystick([](InputManager& made) {
        made._freeMove = true;
        made._handleFollowSpeed = 6;
    });
    Press({500, 500});
    MoveTo({600, 500});
    EXPECT_EQ(joystick.CenterPos(), Vector2(500, 500)) << "within the largest radius";

    // 400 pixels out, twice the largest radius.
    MoveTo({900, 500});
    // It moves a tenth of the way to 200 pixels behind the finger: from 500 towards 700.
    EXPECT_NEAR(joystick.CenterPos().x, 520, 1e-3f);
    // Each frame covers a share of what is left, so the centre comes ever closer to 700 without
    // quite landing, hence the wider tolerance.
    StepSeconds(3);
    EXPECT_NEAR(joystick.CenterPos().x, 700, 0.5f);
    ExpectNear(drags.back().direction, {1, 0, 0});
    Release();
}

TEST_F(JoystickTest, APressOnTheInterfaceTouchesNothing) {
    AddJoystick();
    SceneObject& screen = Spawn<Canvas>().Object();
    SceneObject& button = screen.AddChild("Button");
    button.Add<Image>();
    button.Rect().Place(Anchor::kBottomLeft, {100, 100}, {200, 200});
    // A frame passes so that the button is laid out before the press looks for it.
    StepFrames();

    Press({100, 100});
    // The finger leaves the button for open ground, far beyond the smallest circle. Where it was
    // pressed decides for the whole touch, so this still starts nothing.
    MoveTo({600, 600});
    Release();
    EXPECT_TRUE(touches.empty());
    EXPECT_TRUE(drags.empty());
}

TEST_F(JoystickTest, ARideGoesAlongItsOwnAxesByTheDragAndStopsAtEveryTouch) {
    auto& provider = Assets::Create<InputProvider>();
    InputManager& joystick = AddJoystick();
    auto& ride = Spawn<TestRide>([&](TestRide& made) {
        made.Speed = 2;
        made.inputProvider = provider;
        made.Object().SetRotation(Math::AngleAxis(90, Math::kUp));
    });
    StepFrames();
    EXPECT_EQ(&provider.InputManager(), &joystick) << "the scene's own";

    Press({500, 500});
    MoveTo({500, 600});
    // Half strength along the reported direction. Speed and the ride's turn are left out here and
    // come in when it moves.
    ExpectNear(ride.MovementDirection, {0, 0, 0.5f});
    // Taken after the drag began, as the ride may already have moved a little by then.
    const Vector3 before = ride.Object().Position();
    // Speed 2 at strength 0.5 for one second makes one unit; the tolerance leaves room for a frame
    // more or less.
    StepSeconds(1);
    // Forward in its own axes is world x once it is turned a quarter about the up axis.
    ExpectNear(ride.Object().Position() - before, {1, 0, 0}, 0.05f);

    Release();
    EXPECT_EQ(ride.MovementDirection, Vector3(0));
    Press({500, 500});
    EXPECT_EQ(ride.MovementDirection, Vector3(0)) << "a new touch stops it too";
    Release();
}

TEST_F(JoystickTest, TheProviderMakesAJoystickThatOutlivesTheSceneWhenTheSceneHasNone) {
    auto& provider = Assets::Create<InputProvider>();
    provider._template = DefineTemplate<InputManager>(
        "Wide joystick", [](SceneObject& root) { root.Add<InputManager>()._dragMax = 0.5f; });
    Scenes::Register("Meadow", [](Scene&) {});
    InputManager& made = provider.InputManager();
    // Half of the 1000-pixel width, which proves that the joystick was made from this template.
    EXPECT_FLOAT_EQ(made._maxDragRadius, 500);
    EXPECT_FALSE(made.Object().IsPrototype());

    Scenes::Load("Meadow");
    // Were the joystick part of the old scene, it would be gone by now and the provider would have
    // to make another.
    StepFrames(2);
    ASSERT_TRUE(provider._cachedInputManager);
    EXPECT_EQ(&provider.InputManager(), &made);
}

using CameraTest = GameTest;

TEST_F(CameraTest, TheRigCoversAShareOfTheWayEachFrameAndStaysPutWithNothingToChase) {
    auto& rig = Spawn<CameraManager>([](CameraManager& made) { made.chaseLerpSpeed = 0.25f; });
    rig.Object().SetPosition({1, 0, 0});
    StepFrames(3);
    ExpectNear(rig.Object().Position(), {1, 0, 0});

    SceneObject& keeper = SceneObject::Create("Keeper");
    keeper.SetPosition({9, 0, 8});
    rig.targetList.push_back(keeper);
    StepFrames();
    // A quarter of the way from (1, 0, 0) to (9, 0, 8) is 2 on both axes. The next frame takes a
    // quarter of the 6 that are left, 1.5 more.
    ExpectNear(rig.Object().Position(), {3, 0, 2});
    StepFrames();
    ExpectNear(rig.Object().Position(), {4.5f, 0, 3.5f});

    // Used as it stands, 7 would throw the rig far past its target.
    rig.chaseLerpSpeed = 7;  // taken as 1
    StepFrames();
    ExpectNear(rig.Object().Position(), {9, 0, 8});
}

TEST_F(CameraTest, AFocusLentForAWhileReturnsToTheFirstTargetAndAGoneTargetIsPassedOver) {
    // With a full share the rig lands on its target within a frame, so its position tells which
    // target holds the focus.
    auto& rig = Spawn<CameraManager>([](CameraManager& made) { made.chaseLerpSpeed = 1; });
    auto& second = Spawn<CameraManager>();
    EXPECT_EQ(CameraManager::instance, Ref<CameraManager>(rig)) << "the first rig stays the one";

    SceneObject& keeper = SceneObject::Create("Keeper");
    keeper.SetPosition({2, 0, 0});
    SceneObject& stall = SceneObject::Create("Stall");
    stall.SetPosition({0, 0, 6});
    SceneObject& crow = SceneObject::Create("Crow");
    crow.SetPosition({5, 1, 5});
    // Each call puts its target on top of the list with its own time: 10 seconds for the keeper, 1
    // for the stall, 5 for the crow.
    rig.FocusSet(keeper, 10);
    rig.FocusSet(stall, 1);
    rig.FocusSet(crow, 5);
    StepFrames();
    ExpectNear(rig.Object().Position(), crow.Position());

    crow.Destroy();
    StepFrames(2);
    // The one below a gone target.
    ExpectNear(rig.Object().Position(), stall.Position());

    // The stall's second runs out first and clears the list down to the keeper, though the crow's
    // timer has seconds to go.
    StepSeconds(1);
    ASSERT_EQ(rig.targetList.size(), 1u) << "the first timer drops every lent focus";
    ExpectNear(rig.Object().Position(), keeper.Position());
    // Long enough for the timers of the crow and the keeper to end too, with nothing left for them
    // to drop.
    StepSeconds(10);
    EXPECT_EQ(rig.targetList.size(), 1u) << "the bottom one is never dropped";
    second.Object().Destroy();
}

}  // namespace
