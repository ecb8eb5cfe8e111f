/*
 * Drives simulated presses, moves, taps and wheel turns through the UI and checks which objects
 * are hit and which handlers run. The fixture builds buttons that share one click counter and a
 * masked scrolling list, and reads raw raycast results where the order of hits matters. The cases
 * go from click and hit order rules, through dragging and scrolling, to canvases placed in the
 * world and seen by a camera.
 */
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Masks.hpp"
#include "platform/ui/PointerEventTrigger.hpp"
#include "platform/ui/ScreenPoints.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiEvents.hpp"
#include "support/UiTest.hpp"

using testing::ElementsAre;

namespace {

class PointerTest : public UiTest {
protected:
    // Every button made here adds to the same counter, so a count of 0 rules out a click on any of
    // them, while a count of 1 does not tell which one was clicked.
    Button& AddButton(SceneObject& parent, Vector2 corner) {
        Button& button = AddBox(parent, corner, {200, 200}).Add<Button>();
        button.onClick.AddStatic([this] { ++clicks; });
        return button;
    }

    /// A 500 high window at the bottom left onto 2000 of content, showing its top.
    ScrollView& AddList() {
        SceneObject& window = AddBox({0, 0}, {500, 500});
        window.Add<RectMask>();
        ScrollView& list = window.Add<ScrollView>();
        list.content = window.AddChild("Content");
        // Pinned by its top, the content has an anchored y of 0 when its top shows and 2000 - 500
        // = 1500 when its end does.
        list.content->Rect().SetPivot(Anchor::kTop).Place(Anchor::kTop, {}, {500, 2000});
        return list;
    }

    // Keeps the order of the raycast, topmost object first, so callers can compare whole
    // sequences.
    static std::vector<SceneObject*> HitsAt(Vector2 point) {
        std::vector<UiHit> hits;
        UiEvents::RaycastAll(point, hits);
        std::vector<SceneObject*> objects;
        for (const UiHit& hit : hits) {
            objects.push_back(hit.object.Get());
        }
        return objects;
    }

    int clicks = 0;
};

}  // namespace

TEST_F(PointerTest, AClickBubblesFromAChildAndNeedsItsReleaseOnTheSameButton) {
    Button& button = AddButton(canvas->Object(), {0, 0});
    SceneObject& icon = AddBox(button.Object(), {0, 0}, {50, 50});
    AddButton(canvas->Object(), {300, 0});

    Press({20, 20});
    EXPECT_TRUE(button.IsPressed());
    MoveTo({400, 100});
    EXPECT_FALSE(button.IsPressed());
    // The finger is now over the second button, and neither button may count the click: not the
    // one pressed, nor the one released on.
    Release();
    EXPECT_EQ(clicks, 0);

    Press({20, 20});
    // This point is outside the 50 wide icon but still on the button, so press and release hit
    // different objects and the click counts all the same.
    MoveTo({150, 150});
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiEvents::LastPointerEvent()->pressHit.object, &icon);
    EXPECT_EQ(UiEvents::LastPointerEvent()->currentHit.object, &button.Object());
}

TEST_F(PointerTest, GroupsLockOrLetThrough) {
    AddButton(canvas->Object(), {0, 0});
    SceneObject& dialog = AddBox({0, 0}, {500, 500});
    CanvasGroup& group = dialog.Add<CanvasGroup>();
    Toggle& toggle = AddBox(dialog, {0, 0}, {200, 200}).Add<Toggle>();

    Tap({100, 100});
    EXPECT_TRUE(toggle.IsOn());
    group.interactable = false;
    Tap({100, 100});
    // A locked group still stops the tap: the toggle keeps its state and the button beneath gets
    // nothing. Only with blocksRaycasts off does the tap fall through.
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(clicks, 0);
    group.blocksRaycasts = false;
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, HitsComeInTheReverseOfDrawingOrder) {
    AttachMainCamera(SceneObject::Create("Camera"), 5);
    Canvas& map = Spawn<Canvas>([](Canvas& made) {
        made.mode = CanvasMode::Camera;
        // Even at order 99, a canvas drawn by the camera stays below the main canvas, so ground
        // comes last in the hits.
        made.sortingOrder = 99;
    });
    SceneObject& ground = AddBox(map.Object(), {0, 0}, {200, 200});
    SceneObject& lifted = AddBox({0, 0}, {200, 200});
    Canvas& liftedCanvas = lifted.Add<Canvas>(5);
    SceneObject& panel = AddBox({0, 0}, {200, 200});
    SceneObject& label = AddBox(panel, {0, 0}, {200, 200});
    // Neither a box scaled to nothing nor one whose image is no raycast target may show up, though
    // both are added last and would otherwise come before the panel.
    AddBox({0, 0}, {200, 200}).SetLocalScale(0);
    AddBox({0, 0}, {200, 200}).Get<Image>().raycastTarget = false;

    EXPECT_THAT(HitsAt({100, 100}), ElementsAre(&lifted, &label, &panel, &ground));
    EXPECT_NEAR(ScreenPoints::Of(ground).x, 100, 0.01f);

    liftedCanvas.receivesPointer = false;
    EXPECT_THAT(HitsAt({100, 100}), ElementsAre(&label, &panel, &ground));
    // Disabling the outer canvas also silences the nested one, even though that one takes the
    // pointer again.
    canvas->SetEnabled(false);
    liftedCanvas.receivesPointer = true;
    EXPECT_THAT(HitsAt({100, 100}), ElementsAre(&ground));
}

TEST_F(PointerTest, ACanvasThatTakesNoPointerLetsOneDrawnAlongWithItTakeIt) {
    SceneObject& item = AddBox({0, 0}, {200, 200});
    item.Add<Canvas>(1).receivesPointer = false;
    AddBox(item, {0, 0}, {200, 200});
    SceneObject& holder = AddBox(item, {0, 0}, {200, 200});
    SceneObject& badge = AddBox(holder, {0, 0}, {100, 100});
    Canvas& badgeCanvas = badge.Add<Canvas>();
    // The item and the boxes directly on its canvas are passed over, but the badge answers to its
    // own nested canvas.
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre(&badge));

    badgeCanvas.receivesPointer = false;
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre());
    badgeCanvas.receivesPointer = true;
    badgeCanvas.SetEnabled(false);
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre());
}

TEST_F(PointerTest, TheTopmostHitFollowsOrdersThatChangeBetweenCasts) {
    SceneObject& first = AddBox({0, 0}, {200, 200});
    Canvas& firstCanvas = first.Add<Canvas>(1);
    SceneObject& second = AddBox({0, 0}, {200, 200});
    second.Add<Canvas>(2);
    EXPECT_THAT(HitsAt({100, 100}), ElementsAre(&second, &first));

    // No frame is stepped before the next cast, so the new order has to be picked up by the cast
    // itself, and so do the added and destroyed canvases below.
    firstCanvas.sortingOrder = 3;
    EXPECT_THAT(HitsAt({100, 100}), ElementsAre(&first, &second));
    SceneObject& third = AddBox({0, 0}, {200, 200});
    third.Add<Canvas>(4);
    second.DestroyImmediately();
    EXPECT_THAT(HitsAt({100, 100}), ElementsAre(&third, &first));
}

TEST_F(PointerTest, ATriggerHearsAWholeGestureButNotTheWheel) {
    using enum PointerEventType;
    std::vector<PointerEventType> heard;
    auto& trigger = AddBox({0, 0}, {600, 600}).Add<PointerEventTrigger>();
    for (const PointerEventType type : {Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag}) {
        trigger.On(type).AddStatic([&heard, type] { heard.push_back(type); });
    }
    MoveTo({300, 300});
    InputFeed::TurnWheel(1);
    StepFrames(20);

    Press({300, 300});
    // A move of 5 is too short to begin a drag. Otherwise BeginDrag would be heard before Exit,
    // which comes with the next move, beyond the right edge at 600.
    MoveTo({305, 300});
    MoveTo({700, 300});
    Release();
    EXPECT_THAT(heard, ElementsAre(Enter, Down, Exit, BeginDrag, Drag, Up, EndDrag));
}

TEST_F(PointerTest, AHandlerMayDestroyItsObjectOrThrow) {
    Button& doomed = AddButton(canvas->Object(), {0, 0});
    // The press itself destroys the button, so the release finds nothing left to click.
    doomed.PressedChanged.Add(doomed.Object(), &SceneObject::DestroyImmediately);
    Tap({100, 100});
    EXPECT_EQ(clicks, 0);

    AddButton(canvas->Object(), {0, 0}).onClick.AddStatic([] { throw std::runtime_error("faulty"); });
    Tap({100, 100});
    Tap({100, 100});
    // The throwing handler sits beside the counting one, and both taps are still counted: one
    // failure does not block the next click.
    EXPECT_EQ(clicks, 2);
    ExpectFailure("faulty");
}

TEST_F(PointerTest, ScrollingTakesTheFingerFromAButtonThenCoastsAndStopsAtTheEnd) {
    ScrollView& list = AddList();
    // The content's bottom starts at -1500, so this button shows at y 0 to 200, under the coming
    // press.
    Button& button = AddButton(*list.content, {0, 1500});
    AddButton(*list.content, {300, 1800});

    Press({100, 20});
    for (float y = 80; y < 480; y += 60) {
        MoveTo({100, y});
    }
    EXPECT_FALSE(button.IsPressed());
    Release();
    EXPECT_EQ(clicks, 0);
    // The second button has moved up with the content to about this height, but the mask ends at
    // 500 and cuts off its hits too.
    EXPECT_THAT(HitsAt({400, 760}), ElementsAre()) << "scrolled out of the window";

    StepSeconds(4);
    EXPECT_NEAR(list.content->Rect().AnchoredPosition().y, 1500, 0.5f);
    EXPECT_EQ(list.Velocity(), Vector2());
    list.ScrollToTop();
    EXPECT_EQ(list.content->Rect().AnchoredPosition().y, 0);
}

TEST_F(PointerTest, ShortContentGivesLikeRubberAndSpringsBackWhilePaused) {
    ScrollView& list = AddList();
    list.content->Rect().SetSize({500, 200});
    Time::SetScale(0);

    // The short content covers only y 300 to 500, so this press lands on the window itself, which
    // must take the drag as well.
    Press({100, 50});
    MoveTo({100, 70});
    MoveTo({100, 470});
    // The content trails far behind the finger's 400. The spring back then has to run with the
    // time scale at 0.
    EXPECT_THAT(list.content->Rect().AnchoredPosition().y, testing::AllOf(testing::Gt(50), testing::Lt(250)));
    Release();
    StepSeconds(2);
    EXPECT_NEAR(list.content->Rect().AnchoredPosition().y, 0, 0.5f);
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = AddBox({100, 0}, {400, 100}).Add<Slider>();
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.AddStatic([&](float value) { values.push_back(value); });

    Press({210, 50});
    MoveTo({220, 50});
    MoveTo({900, 500});
    // The slider spans x 100 to 500, so 210 gives 110 / 400 * 4 = 1.1, rounded to 1. Moving to 220
    // gives 1.2, still 1, and reports nothing; 900 is held at 4.
    EXPECT_THAT(values, ElementsAre(1, 4));
}

TEST_F(PointerTest, TheWheelScrollsTheListUnderTheMouseAsFarAsItsEnd) {
    ScrollView& list = AddList();
    // Returns the normalized height, which is 1 at the top of the list and 0 at its end.
    const auto turn = [&](Vector2 point, float notches) {
        MoveTo(point);
        InputFeed::TurnWheel(notches);
        StepSeconds(1);
        return list.NormalizedPosition().y;
    };
    EXPECT_EQ(turn({800, 250}, -1), 1);
    EXPECT_THAT(turn({250, 250}, -1), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_EQ(turn({250, 250}, -50), 0);
}

TEST_F(PointerTest, AButtonInTheWorldIsHitWhereTheCameraShowsIt) {
    Camera& camera = AttachMainCamera(SceneObject::Create("Camera"), 960);
    SceneObject& sign = SceneObject::Create("Sign");
    sign.Add<Canvas>(CanvasMode::World, 0);
    const Button& button = AddButton(sign, {0, 0});
    const Vector2 before = ScreenPoints::Of(button.Object());

    camera.Object().SetPosition({300, 0, -10});
    // Moving the camera 300 to the right shifts the 200 wide button 300 to the left on screen, so
    // its old place is empty.
    Tap(before);
    EXPECT_EQ(clicks, 0);
    Tap(before - Vector2(300, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonInTheWorldIsHitThroughAPerspectiveViewOnlyInFrontOfIt) {
    Camera& camera = AttachPerspectiveCamera(SceneObject::Create("Camera"), 60);
    camera.Object().SetTag(std::string(Camera::kMainTag));
    SceneObject& sign = SceneObject::Create("Sign");
    sign.Add<Canvas>(CanvasMode::World, 0);
    sign.SetRotation(Math::AngleAxis(50, Math::kUp));
    const SceneObject& button = AddButton(sign, {0, 0}).Object();
    const Vector3 middle = button.Position();
    camera.Object().SetPosition(middle + Vector3(150, 120, -600));
    camera.Object().SetRotation(Math::LookRotation(middle - camera.Object().Position()));

    // The sign is seen askew, so its edges are where the view puts them, not where an upright one would be.
    const auto onScreen = [&](Vector2 local) {
        return Vector2(camera.WorldToScreenPoint(button.TransformPoint({local, 0})));
    };
    // The button reaches 100 from its middle, so 90 is just inside its edge and 110 just outside.
    Tap(onScreen({90, -90}));
    EXPECT_EQ(clicks, 1);
    Tap(onScreen({110, -90}));
    EXPECT_EQ(clicks, 1);

    // Turned away, the camera sees nothing of it where its rays would meet the sign's plane behind it.
    camera.Object().SetRotation(Math::LookRotation(camera.Object().Position() - middle));
    Tap(Screen::Size() * 0.5f);
    EXPECT_EQ(clicks, 1);
}
