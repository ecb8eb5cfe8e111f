/*
 * Feeds a simulated finger into the drag input and checks the ratio, direction and events that
 * come out, then follows them on to a walker and to a stick drawn on a canvas. The fixture fixes
 * the screen at 1080 by 1920, and the expected numbers rest on the radius of 96 pixels this gives:
 * a drag of 48 is a ratio of 0.5. For steering, a provider hands out the drag input, a controller
 * listens to it, and a stub walker keeps the direction it is told. Dragging needs a press outside
 * the interface first, and it lasts until a release or a forced stop.
 */
#include "kit/input/DirectionalMovementController_DragInput.hpp"
#include "kit/input/DragInput.hpp"
#include "kit/input/DragInputProvider.hpp"
#include "kit/input/DragInputVisualizer.hpp"
#include "kit/movement/Movement.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "support/FingerTest.hpp"

namespace {

using namespace DrelkAssets::InputSystem;
using DrelkAssets::Navigation::DirectionalMovement;
using DrelkAssets::Navigation::DirectionalMovementController_DragInput;

// Measures the distance between the two points, so one tolerance covers all three axes together.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance)
        << "at " << actual.x << ", " << actual.y << ", " << actual.z;
}

/// Stands in for a real mover: it only keeps what it is told.
class StubWalker : public DirectionalMovement {
public:
    bool IsMoving() const override { return direction != Vector3(0); }
    void TeleportToPosition(Vector3 position) override { Object().SetPosition(position); }
    void LookAt(Vector3 /*position*/) override {}
    void GradualLookAt(Vector3 /*position*/) override {}
    Vector3 MovementDirection() const override { return direction; }
    void SetMovementDirection(Vector3 newDirection) override { direction = newDirection; }

    // Zero means standing still. The cases read it directly to see what the controller last
    // ordered.
    Vector3 direction{0, 0, 0};
};

/// A tall phone screen, on which the stick's radius is 96 pixels, and a record of what the drag input raises.
class DragInputTest : public FingerTest {
protected:
    DragInputTest() { Screen::SetSize(1080, 1920); }
    // The screen size is static and outlives the test, so the default is put back for whichever
    // test runs next.
    ~DragInputTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // Call it before the first press, or the "started" of that drag is missing from heard.
    DragInput& AddDragInput() {
        auto& input = Spawn<DragInput>();
        input.DragStarted.Add(input, [this] { heard.push_back("started"); });
        input.Dragging.Add(input, [this] { heard.push_back("dragging"); });
        input.DragFinished.Add(input, [this] { heard.push_back("finished"); });
        return input;
    }

    // One word for each event, in the order raised. Cases clear it to look at the next step alone.
    std::vector<std::string> heard;
};

TEST_F(DragInputTest, AFingerPullsTheStickUpToItsRadiusAndDragsItsCentreAlongBeyondIt) {
    DragInput& input = AddDragInput();
    EXPECT_FLOAT_EQ(input.Radius(), 96);

    Press({500, 500});
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "dragging"})) << "the press itself drags by nothing";
    EXPECT_TRUE(input.IsDragging());
    EXPECT_EQ(input.Ratio(), 0);
    EXPECT_EQ(input.Direction(), Vector3(0));

    // 48 of 96 pixels is half the radius. Up on the screen becomes forward, +z, on the ground.
    MoveTo({500, 548});
    EXPECT_FLOAT_EQ(input.Ratio(), 0.5f);
    ExpectNear(input.Direction(), {0, 0, 1});

    // The finger is now 300 pixels above the centre, far beyond 96, so the ratio stops at 1 and
    // the centre is pulled along to 800 - 96 = 704.
    MoveTo({500, 800});
    EXPECT_FLOAT_EQ(input.Ratio(), 1);
    ExpectNear(input.InitialMousePos(), {500, 704, 0});
    ExpectNear(input.MousePos(), {500, 800, 0});

    // Returns to the centre where it now lies, not to the place of the press. Had the centre
    // stayed at 500, the finger would be 204 pixels off and the ratio still 1.
    MoveTo({500, 704});
    EXPECT_EQ(input.Ratio(), 0);
    EXPECT_EQ(input.Direction(), Vector3(0)) << "right on the centre there is no direction";

    heard.clear();
    Release();
    EXPECT_EQ(heard, (std::vector<std::string>{"finished"}));
    EXPECT_FALSE(input.IsDragging());
    EXPECT_EQ(input.Ratio(), 0);

    heard.clear();
    StepFrames(3);
    EXPECT_TRUE(heard.empty()) << "nothing while the finger is up";
}

TEST_F(DragInputTest, AStickOfNoSizeNeitherPullsNorPoints) {
    // With a radius of 0 the centre follows the finger all the way, to {500, 600}. The offset is
    // then zero, and the ratio must come out as 0 rather than as the result of 0 / 0.
    DragInput& input = Spawn<DragInput>([](DragInput& made) { made.radiusMultiplier = 0; });
    Press({500, 500});
    EXPECT_EQ(input.Ratio(), 0);
    MoveTo({500, 600});
    EXPECT_EQ(input.Ratio(), 0);
    EXPECT_EQ(input.Direction(), Vector3(0));
    ExpectNear(input.InitialMousePos(), {500, 600, 0});
    Release();
}

TEST_F(DragInputTest, TheDirectionLiesOnTheGroundInTheAxesOfWhatItIsRelativeTo) {
    SceneObject& rig = SceneObject::Create("Rig");
    // A quarter turn about the up axis takes +z to +x and +x to -z, which is what the two relative
    // cases below expect.
    rig.SetRotation(Math::AngleAxis(90, Math::kUp));
    struct Case {
        Vector2 drag;
        bool relative;
        bool reverse;
        Vector3 expected;
    };
    // The drags are all 50 pixels long, within the radius, so the centre stays put. The slanted
    // one shows that the direction has unit length whatever the ratio: {30, 40} / 50 gives 0.6 and
    // 0.8.
    for (const Case& drag : {Case{{0, 50}, false, false, {0, 0, 1}}, Case{{50, 0}, false, false, {1, 0, 0}},
                             Case{{30, 40}, false, false, {0.6f, 0, 0.8f}}, Case{{0, 50}, true, false, {1, 0, 0}},
                             Case{{50, 0}, true, false, {0, 0, -1}}, Case{{0, 50}, false, true, {0, 0, -1}}}) {
        SCOPED_TRACE(testing::Message() << drag.drag.x << ", " << drag.drag.y << (drag.relative ? " turned" : "")
                                        << (drag.reverse ? " reversed" : ""));
        auto& input = Spawn<DragInput>([&](DragInput& made) {
            made.relativeTo = drag.relative ? Ref<SceneObject>(rig) : nullptr;
            made.reverseDirections = drag.reverse;
        });
        Press({300, 300});
        MoveTo(Vector2(300, 300) + drag.drag);
        ExpectNear(input.Direction(), drag.expected);
        EXPECT_EQ(input.Direction().y, 0);
        Release();
        // Removes this round's input and lets a frame pass, so that the next press is heard by the
        // new input alone.
        input.Object().Destroy();
        StepFrames();
    }
}

TEST_F(DragInputTest, APressOnTheInterfaceDragsNothingEvenWhenTheFingerLeavesIt) {
    DragInput& input = AddDragInput();
    SceneObject& screen = Spawn<Canvas>([](Canvas& canvas) { canvas.mode = CanvasMode::Overlay; }).Object();
    SceneObject& button = screen.AddChild("Button");
    button.Add<Image>();
    button.Rect().Place(Anchor::kBottomLeft, {100, 100}, {200, 200});
    // Gives the canvas a frame with the button in place before the press has to hit it.
    StepFrames();

    // Where the press lands decides for the whole gesture: this one is on the button, so moving
    // off it later starts no drag.
    Press({100, 100});
    MoveTo({600, 600});
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(input.IsDragging());
    Release();

    Press({600, 600});
    EXPECT_TRUE(input.IsDragging()) << "elsewhere a press does drag";
    // Sliding over the interface does not end a drag that began outside it.
    MoveTo({100, 100});
    EXPECT_TRUE(input.IsDragging());
    Release();
}

TEST_F(DragInputTest, AForcedStopKeepsTheLastDragAndWaitsForTheFingerToComeUp) {
    DragInput& input = AddDragInput();
    Press({500, 500});
    MoveTo({548, 500});
    heard.clear();

    // Unlike a release, which puts the ratio back to 0, a forced stop leaves the last ratio of 48
    // / 96 and the direction readable.
    input.ForceStopInput();
    EXPECT_EQ(heard, (std::vector<std::string>{"finished"}));
    EXPECT_FLOAT_EQ(input.Ratio(), 0.5f);
    ExpectNear(input.Direction(), {1, 0, 0});
    input.ForceStopInput();
    EXPECT_EQ(heard.size(), 1u) << "a second stop has nothing to stop";

    MoveTo({500, 600});
    StepFrames(2);
    EXPECT_EQ(heard.size(), 1u) << "the finger still down does not drag again";
    // The drag has already finished, so lifting the finger raises no second "finished". Only the
    // next press starts a new drag.
    Release();
    EXPECT_EQ(heard.size(), 1u);

    Press({500, 500});
    EXPECT_TRUE(input.IsDragging());
}

TEST_F(DragInputTest, TheProviderGivesTheScenesDragInputOrMakesOne) {
    auto& provider = Assets::Create<DragInputProvider>();
    // Neither the scene nor the provider has a drag input yet, so this call makes one, and later
    // calls return the same object.
    DragInput& made = provider.DragInput();
    EXPECT_EQ(made.Object().Name(), "DragInput");
    EXPECT_EQ(&provider.DragInput(), &made) << "kept";

    // The provider's kept input has to be gone before it looks again. The frame step lets the
    // destruction take effect.
    made.Object().Destroy();
    StepFrames();
    DragInput& inScene = Spawn<DragInput>();
    EXPECT_EQ(&provider.DragInput(), &inScene) << "found once the old one has gone";

    auto& fromTemplate = Assets::Create<DragInputProvider>();
    fromTemplate.template_ = DefineTemplate<DragInput>(
        "Wide stick", [](SceneObject& root) { root.Add<DragInput>().radiusMultiplier = 0.2f; });
    // An input already in the scene is preferred to the template, so it must go before the
    // provider will make a copy.
    inScene.Object().Destroy();
    StepFrames();
    DragInput& instance = fromTemplate.DragInput();
    EXPECT_FLOAT_EQ(instance.radiusMultiplier, 0.2f);
    // The provider hands out a copy and not the template itself, and the scene search below finds
    // that copy too.
    EXPECT_FALSE(instance.Object().IsPrototype());
    EXPECT_EQ(Scenes::Find<DragInput>(), &instance);
}

class DragSteeringTest : public DragInputTest {
protected:
    // The controller gets its provider inside the spawn callback, before it starts. The frame step
    // then lets it start and connect, so each case begins with a controller that is already
    // listening.
    DragSteeringTest() {
        provider = &Assets::Create<DragInputProvider>();
        walker = &Spawn<StubWalker>([this](StubWalker& made) {
            controller = &made.Object().Add<DirectionalMovementController_DragInput>();
            controller->inputProvider = *provider;
        });
        StepFrames();
    }

    // These point to objects held elsewhere and delete nothing. Once a case destroys the walker's
    // object, walker and controller must not be used again.
    DragInputProvider* provider = nullptr;
    StubWalker* walker = nullptr;
    DirectionalMovementController_DragInput* controller = nullptr;
};

TEST_F(DragSteeringTest, TheWalkerGoesWhereTheFingerPullsAndStopsWhenItLifts) {
    ASSERT_TRUE(controller->InputConnected()) << "it connects as it starts";
    // The fixture sets neither this nor dragInput: the controller found the walker on its own
    // object and took the input from the provider.
    EXPECT_EQ(controller->movement, Ref<DirectionalMovement>(*walker));
    EXPECT_EQ(controller->dragInput, Ref<DragInput>(provider->DragInput()));

    walker->SetLinearSpeedRatio(0);  // as a stun leaves it
    Press({500, 500});
    MoveTo({500, 548});
    ExpectNear(walker->direction, {0, 0, 1});
    EXPECT_FLOAT_EQ(walker->LinearSpeedRatio(), 0.5f) << "the drag overwrites the stun's ratio";

    // Lifting the finger orders a zero direction only. The speed ratio is not reset with it.
    Release();
    EXPECT_EQ(walker->direction, Vector3(0));
    EXPECT_FLOAT_EQ(walker->LinearSpeedRatio(), 0.5f) << "the ratio stays as it was";
}

TEST_F(DragSteeringTest, LettingGoOfTheInputStopsTheWalkerAtOnceAndTakingItAgainResumes) {
    Press({500, 500});
    MoveTo({548, 500});
    ExpectNear(walker->direction, {1, 0, 0});

    // The finger is still down here, so the walker stops because of the disconnect and not because
    // of a release.
    controller->SetInputConnected(false);
    EXPECT_EQ(walker->direction, Vector3(0));
    MoveTo({500, 548});
    EXPECT_EQ(walker->direction, Vector3(0)) << "no longer listening";

    controller->SetInputConnected(true);
    controller->SetInputConnected(true);
    EXPECT_EQ(walker->direction, Vector3(0)) << "until the next drag";
    // The moves so far stayed within the radius, so the centre is still at {500, 500}, and this
    // point, 48 pixels below it, means straight back.
    MoveTo({500, 452});
    ExpectNear(walker->direction, {0, 0, -1});
    Release();

    // Connecting twice listened once: a single release and a single drag.
    controller->SetInputConnected(false);
    // If the double connect had added its handlers twice, one disconnect would leave a set behind
    // and this drag would move the walker.
    Press({500, 500});
    MoveTo({548, 500});
    EXPECT_EQ(walker->direction, Vector3(0));
    Release();
}

TEST_F(DragSteeringTest, AControllerThatIsGoneHearsTheDragNoMore) {
    // Taken before the walker goes, as the input lives on without it and is what the case
    // examines.
    DragInput& input = provider->DragInput();
    walker->Object().Destroy();
    StepFrames();
    EXPECT_FALSE(input.Dragging.HasHandlers());
    // Runs a whole drag with the controller gone; a handler left behind would be called on a
    // destroyed object here.
    Press({500, 500});
    MoveTo({548, 500});
    Release();
}

TEST_F(DragInputTest, TheStickIsDrawnUnderTheFingerAndRestsWhereItWasPutBetweenDrags) {
    AttachMainCamera(SceneObject::Create("Camera"), 5);
    DragInput& input = Spawn<DragInput>();
    DragInputVisualizer* stick = nullptr;
    SceneObject::Build("Stick canvas", nullptr, [&](SceneObject& root) {
        root.Add<Canvas>(CanvasMode::Overlay, 0);
        SceneObject& content = root.AddChild("Content");
        content.SetActive(false);
        SceneObject& base = content.AddChild("Base");
        // Base and knob get different resting anchors, so that the checks after the release can
        // tell which one went back where.
        base.Rect().SetAnchor({0.2f, 0.1f});
        SceneObject& knob = content.AddChild("Knob");
        knob.Rect().SetAnchor({0.2f, 0.15f});
        SceneObject& arrow = knob.AddChild("Arrow");
        // The parts are assigned within the build callback, so they are in place when the
        // visualizer starts and notes the resting anchors.
        stick = &root.Add<DragInputVisualizer>();
        stick->content = content;
        stick->dragInput = input;
        stick->background = base;
        stick->center = knob;
        stick->direction = arrow;
    });
    StepFrames();
    // The input's radius is in screen pixels, so dividing the canvas width by 1080 gives the
    // canvas units per pixel, and 96 * 2 is the stick's diameter.
    const float canvasWidth = stick->canvas->Rect().Width();
    EXPECT_NEAR(stick->center->Rect().Width(), canvasWidth / 1080 * 96 * 2, 1e-3f);
    EXPECT_NEAR(stick->background->Rect().Height(), canvasWidth / 1080 * 96 * 2, 1e-3f);
    EXPECT_EQ(stick->backgroundDefaultAnchor, Vector2(0.2f, 0.1f));
    EXPECT_FALSE(stick->content->IsActiveSelf());

    // The middle of the screen, 540 / 1080 and 960 / 1920, gives the background an anchor of 0.5
    // on both axes. The move of 48 pixels is within the radius, so only the knob follows it, to
    // 588 / 1080, or about 0.544.
    Press({540, 960});
    MoveTo({588, 960});
    EXPECT_TRUE(stick->IsDragging());
    EXPECT_TRUE(stick->content->IsActiveSelf());
    EXPECT_EQ(stick->background->Rect().AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(stick->background->Rect().AnchorMax(), Vector2(0.5f, 0.5f));
    EXPECT_NEAR(stick->center->Rect().AnchorMin().x, 588.0f / 1080, 1e-5f);
    // The arrow is turned so that its up axis points along the drag, here to the right.
    ExpectNear(stick->direction->Up(), {1, 0, 0});

    // Both parts return to their own anchors and the arrow loses its turn, but the content stays
    // visible.
    Release();
    EXPECT_FALSE(stick->IsDragging());
    EXPECT_EQ(stick->background->Rect().AnchorMax(), Vector2(0.2f, 0.1f));
    EXPECT_EQ(stick->center->Rect().AnchorMin(), Vector2(0.2f, 0.15f));
    EXPECT_EQ(stick->direction->Rotation(), Quaternion());
    EXPECT_TRUE(stick->content->IsActiveSelf()) << "shown from the first drag on";

    // The input outlives the visualizer, so the visualizer has to take its handlers off the input
    // as it goes.
    stick->Object().Destroy();
    StepFrames();
    EXPECT_FALSE(input.DragStarted.HasHandlers());
    EXPECT_FALSE(input.DragFinished.HasHandlers());
}

}  // namespace
