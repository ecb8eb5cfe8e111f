/*
 * Plays a three-step tutorial in a small garden scene and checks its input blocking, saved
 * progress, reports and overlay, along with toasts and flying prizes. Launch registers the scene,
 * starts the runtime and leaves the overlay, tutorial and buttons in the fixture, so it has to
 * come before anything that uses them. A test can change the tutorial through the configure
 * callback, which runs inside the scene build, after the steps exist. Taps are fed as screen
 * points and followed by frames, and captured pictures serve both for pixel checks and for viewing
 * by eye.
 */
#include "content/framework/Flights.hpp"
#include "content/framework/Toasts.hpp"
#include "content/framework/Tutorials.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/flying/FlyingImage.hpp"
#include "framework/toasts/ToastManager.hpp"
#include "framework/tutorial/TutorialHandDragManager.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localization.hpp"
#include "platform/ui/ScreenPoints.hpp"
#include "support/PixelTest.hpp"

#include <cstdlib>

using namespace DrelkAssets::Tutorial;
using namespace Widgets;
using DrelkAssets::FlyingCanvasObject::FlyingImageAndText;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Builds the template for a flying prize. The picture and the amount are left empty here because
// the flight that is created from the template supplies them.
void BuildFlyingPrize(SceneObject& root) {
    auto& prize = root.Add<FlyingImageAndText>();
    SetUpFlight(prize);
    prize.image = AddImage(root, "", Sized(170));
    prize.text = AddText(root, "Amount", "", Middle(0, -80, 240, 80), TextStyles::kTitle);
}

/// A garden with two buttons, and a tutorial of three steps: read, tap through a hole, press a lifted button.
class TutorialsTest : public PixelTest {
protected:
    // The scene callback captures configure by reference, and the default one is a temporary, so
    // the scene has to be built before this call returns. Starting the runtime and stepping frames
    // here takes care of that.
    void Launch(const std::function<void(Tutorial&)>& configure = [](Tutorial&) {}) {
        Localization::DefineTerm(
            Localization::kPersian, "Welcome",
            "به باغ نارنج خوش آمدی! بیا با هم درخت‌ها را دوباره سبز "
            "کنیم.");
        Tutorial::DesignEvent_Static.AddStatic([this](std::string_view name) { reports.emplace_back(name); });
        Scenes::Register("Garden", [&](Scene& scene) {
            AttachMainCamera(scene.Add("Camera"), 5);
            BuildHud(AddScreenCanvas(scene, "Hud", CanvasOrder::kHud).Object());
            // The overlay comes first because both the tutorial and the last step are given it.
            overlay.emplace(AddTutorialOverlay(scene));
            tutorial = AddTutorial(scene.Add("Tutorials"), "Intro", *overlay);
            tutorial->runAtStart = true;
            // The order in which steps are added is their index: the message is 0, the hole 1 and
            // the lifted button 2.
            FinishOnTap(AddTutorialStep<TutorialStep_General>(*tutorial, "Welcome"));
            BuildHoleStep();
            FinishOnPress(AddTutorialStep<TutorialStep_ClickButton>(*tutorial, "Welcome"), *play, *overlay);
            // Runs last, so a test may edit or remove steps that already exist and can still clear
            // runAtStart.
            configure(*tutorial);
        });
        runtime->Start();
        StepFrames();
    }

    void BuildHud(SceneObject& hud) {
        hud.SetTag("UICanvas");
        AddBackdrop(hud, "story/garden");
        shop = AddIconButton(hud, "Shop", "ui/icons/shop", Middle(-250, 0, 170));
        play = AddButton(hud, "Play", "Common/Play", Middle(200, -200, 440, 150));
        play->onClick.AddStatic([this] { ++plays; });
    }

    // Needs the tutorial and the shop button to exist already. The shop's click invokes a fresh
    // event, and the step waits for that event rather than for the button itself.
    void BuildHoleStep() {
        auto& step = AddTutorialStep<TutorialStep_WaitForEvent>(*tutorial, "Welcome");
        step.blockInput = true;
        step.scriptableEvent = Assets::Create<ScriptableEvent>();
        shop->onClick.Add(*step.scriptableEvent, &ScriptableEvent::Invoke);
        Highlight(step,
                  {.target = shop->Object(), .isCanvas = true, .showCircle = true, .showHand = true, .scale = 0.9f});
    }

    // Presses and releases at the same offset from the target's centre, then runs three frames so
    // that the tap's effects are in place when the caller checks.
    void Tap(const Component& target, Vector2 pixelsAside = {}) {
        InputFeed::Press(ScreenPoints::Of(target.Object()) + pixelsAside);
        InputFeed::Release(ScreenPoints::Of(target.Object()) + pixelsAside);
        StepFrames(3);
    }

    void DismissFirstMessage() {
        // A failed ASSERT leaves only this helper, not the calling test, so callers go on to check
        // the tutorial's state themselves.
        ASSERT_TRUE(StepUntil([&] { return overlay->provider.backgroundClickPrompt->IsActiveSelf(); }));
        StepSeconds(0.4f);
        Photograph("message");
        // Play serves only as a place to tap: the tap closes the message and must not count as a
        // press of the button.
        Tap(*play);
    }

    /// Set NARENJ_PICTURES to a folder to keep the pictures.
    Bitmap Photograph(const std::string& name) {
        window.DrawFrame();
        Bitmap picture = window.Capture();
        if (const char* folder = std::getenv("NARENJ_PICTURES")) {
            picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
        }
        return picture;
    }

    std::optional<TutorialOverlay> overlay;
    Ref<Tutorial> tutorial;
    Ref<Button> shop;
    Ref<Button> play;
    int plays = 0;
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(TutorialsTest, ItLetsThroughOnlyWhatItAsksForAndStaysDone) {
    Launch();
    Tap(*play);
    EXPECT_EQ(tutorial->CurrentIndex(), 0) << "the message is still being typed";
    DismissFirstMessage();
    ASSERT_EQ(tutorial->CurrentIndex(), 1);

    // Taken right after the second step begins; its pixels are compared with the untinted picture
    // at the end.
    const Bitmap tinted = Photograph("tint");
    StepSeconds(2.35f);
    Photograph("hole");
    Tap(*play);
    // 41 pixels left and 41 up is about 58 from the centre: still on the square button, but beyond
    // the circle.
    Tap(*shop, {-41, 41});
    EXPECT_EQ(tutorial->CurrentIndex(), 1) << "the button's corner lies outside the round hole";
    Tap(*shop);
    ASSERT_EQ(tutorial->CurrentIndex(), 2);

    StepSeconds(2.2f);
    Photograph("button");
    EXPECT_LT(glm::distance(ScreenPoints::Of(overlay->hand.Object()), ScreenPoints::Of(play->Object())), 1);
    // Play has been tapped three times by now: while the message was typed, to dismiss it, and
    // during the hole step. None of those taps may reach it.
    EXPECT_EQ(plays, 0);
    Tap(*play);
    EXPECT_EQ(plays, 1);
    // Lifting the button must leave no canvas behind on it once the step is over.
    EXPECT_EQ(play->Object().Find<Canvas>(), nullptr);

    StepSeconds(1);
    EXPECT_FALSE(overlay->provider.IsOccupied());
    const Bitmap clear = Photograph("done");
    // About 32 pixels from the shop's centre, well inside the hole, so the tinted and the clear
    // picture should agree there.
    const Vector2Int inHole = ScreenPoints::Of(shop->Object()) + Vector2(-25, 20);
    EXPECT_NEAR(tinted.At(inHole.x, inHole.y).b, clear.At(inHole.x, inHole.y).b, 0.02f);
    // Far from the hole the tint darkens the picture: a black layer of alpha a leaves 1 - a of the
    // blue, so an alpha of 0.5 would halve it.
    EXPECT_NEAR(tinted.At(20, 940).b, clear.At(20, 940).b * (1 - TutorialProvider::kFullTintAlpha), 0.02f);
    // The numbers count from 1, while CurrentIndex counts from 0. A number is reported when its
    // step finishes, not when it starts.
    EXPECT_THAT(reports, ElementsAre("Tutorial:Intro_Start", "Tutorial:Intro_1", "Tutorial:Intro_2", "Tutorial:Intro_3",
                                     "Tutorial:Intro_Finish"));

    Restart();
    Launch();
    EXPECT_FALSE(tutorial->IsRunning());
    EXPECT_FALSE(overlay->provider.IsOccupied());
}

TEST_F(TutorialsTest, ItResumesAtTheStepThatWasRunning) {
    // The key is the tutorial's name followed by Index, and it has to be stored before Launch,
    // because the tutorial starts while the scene comes up.
    SaveStore().SetInt("IntroIndex", 2);
    int skippedFinishes = 0;
    Launch([&](Tutorial& intro) {
        intro.resume = true;
        auto& first = *intro.tutorialSteps[0].As<TutorialStep_General>();
        // With this type a skipped step still fires its finish event, which is why the count below
        // is 1 although the first step is not the current one.
        first.skipType = TutorialStep_General::SkipTypeEnum::runAndFinish;
        first.onFinish.AddStatic([&] { ++skippedFinishes; });
    });
    EXPECT_EQ(tutorial->CurrentIndex(), 2);
    EXPECT_EQ(skippedFinishes, 1);
    // Resuming is not reported as a new start, and skipped steps are not reported as finished.
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(TutorialsTest, AResumableTutorialThatMayRunAgainStartsAgainFromItsFirstStep) {
    ScriptableEvent& start = Assets::Create<ScriptableEvent>();
    Launch([&](Tutorial& intro) {
        intro.runOnce = false;
        intro.resume = true;
        intro.runAtStart = false;
        intro.startEvent = start;
        // Leaves just the message step, so one dismissal ends the whole run.
        intro.tutorialSteps.resize(1);
    });
    start.Invoke();
    DismissFirstMessage();
    ASSERT_FALSE(tutorial->IsRunning());

    start.Invoke();
    EXPECT_TRUE(tutorial->IsRunning());
    // Progress saved by the finished run must not carry over: with one step, resuming past it
    // would leave nothing to show.
    EXPECT_EQ(tutorial->CurrentIndex(), 0);
    EXPECT_THAT(reports, ElementsAre("Tutorial:Intro_Start", "Tutorial:Intro_1", "Tutorial:Intro_Finish",
                                     "Tutorial:Intro_Start"));
}

// Enabling again must not make one event count twice, and a second event during a running step
// must not move the tutorial on. Either would show as an index other than 0.
TEST_F(TutorialsTest, OneStartEventStartsOneStepHoweverOftenItWasEnabled) {
    ScriptableEvent& start = Assets::Create<ScriptableEvent>();
    Launch([&](Tutorial& intro) {
        intro.runAtStart = false;
        intro.startEvent = start;
    });
    tutorial->SetEnabled(false);
    tutorial->SetEnabled(true);
    start.Invoke();
    start.Invoke();
    EXPECT_EQ(tutorial->CurrentIndex(), 0);
}

TEST_F(TutorialsTest, AreasAndHandsFollowWorldTargetsAndHideWhenThoseAreDestroyed) {
    Launch([](Tutorial& intro) { intro.runAtStart = false; });
    SceneObject& tree = SceneObject::Create("Tree");
    // Four areas share one target, so Child(3) further down is the last of them.
    overlay->provider.ShowVisibleAreas(std::vector<TutorialVisibleArea::Properties>(4, {.target = tree}));
    overlay->hand.SetTarget({tree, false});
    overlay->hand.SetIsShown(true);
    auto& dragger = DraggingHandTemplate().Create({shop->Object(), true}, {tree, false}, overlay->provider);

    // The tree moves only after the areas and hands were attached to it, so matching positions
    // prove that they follow it.
    tree.SetPosition({1, 2, 0});
    // Compares in screen pixels, which works for canvas and world objects alike. It holds a
    // reference to the tree and must not be called once the tree is destroyed.
    const auto isOnTree = [&](const SceneObject& object) {
        return glm::distance(ScreenPoints::Of(object), ScreenPoints::Of(tree)) < 1;
    };
    // The dragging hand travels from the shop to the tree, so its arrival is awaited, for up to 3
    // seconds, instead of being checked at one fixed moment.
    ASSERT_TRUE(StepUntil([&] { return isOnTree(dragger.Object()); }, 3));
    EXPECT_TRUE(isOnTree(overlay->hand.Object()));
    EXPECT_TRUE(isOnTree(overlay->provider.visibleAreaParent->Child(3)));

    tree.Destroy();
    StepSeconds(2);
    EXPECT_FALSE(overlay->provider.IsOccupied());
    EXPECT_FALSE(overlay->hand.IsShown());
    EXPECT_FALSE(dragger.tutorialHand->IsShown());
}

TEST_F(TutorialsTest, LiftingTwiceRestoresTheSortingThatWasThere) {
    Launch([](Tutorial& intro) { intro.runAtStart = false; });
    auto& group = SceneObject::Create("Cell").Add<SortingGroup>();
    group.sortingOrder = 7;
    overlay->onTop.SetOnTop(group.Object(), false);
    // The second lift must not take the raised order for the original one; if it did, the group
    // would not get back to 7 below.
    overlay->onTop.SetOnTop(group.Object(), false);
    EXPECT_GT(group.Key(), overlay->provider.TutorialCanvas().Key());
    overlay->onTop.UnsetOnTop(group.Object());
    EXPECT_EQ(group.Key(), (SortingKey{"Default", 7}));
}

TEST_F(TutorialsTest, ToastsAndFlightsGoOnWhileTheGameIsPaused) {
    Launch([](Tutorial& intro) { intro.runAtStart = false; });
    CreateToastManager();
    // Scaled time stands still from here on, so whatever still moves must run on unscaled time.
    Time::SetScale(0);
    // Collects the texts in child order. Views of toasts that are over drop out, as the empty list
    // further down shows.
    const auto toasts = [] {
        std::vector<std::string> texts;
        for (Text* text : ToastManager::Instance->Object().FindAllInChildren<Text>()) {
            texts.push_back(text->text);
        }
        return texts;
    };
    ToastManager::TryShowToast(LocalizedString("Toast/UnlockAtLevel"), {{"LEVEL", "12"}});
    bool hasLanded = false;
    // The flight starts at the button's world position and ends at a point of the viewport, 0.1
    // across and 0.9 up.
    auto& gem = DefineTemplate<FlyingImageAndText>("Prize", BuildFlyingPrize)
                    .CreateWorldToViewport(Sprite::Named("ui/icons/gem"), "+5", play->Object().Position(),
                                           {0.1f, 0.9f, 0}, [&] { hasLanded = true; });
    EXPECT_LT(glm::distance(ScreenPoints::Of(gem.Object()), ScreenPoints::Of(play->Object())), 1);
    StepSeconds(0.4f);
    Photograph("toast");
    EXPECT_THAT(toasts(), ElementsAre(Localization::Translate("Toast/UnlockAtLevel", {{"LEVEL", "12"}})));

    // Together with the 0.4 seconds above, 2.1 seconds have passed, enough for the prize to land
    // and the toast to go.
    StepSeconds(1.7f);
    EXPECT_TRUE(hasLanded);
    EXPECT_THAT(toasts(), IsEmpty());

    ToastManager::TryShowToast(std::string("first"));
    ToastManager::TryShowToast(std::string("second"));
    EXPECT_THAT(toasts(), ElementsAre("first", "second"));
    // Three toasts have been shown, but there are two views: the finished one is reused for
    // "first", and "second" needs a new one because both show at once.
    EXPECT_EQ(ToastManager::Instance->Object().ChildCount(), 2) << "the first view is used again";
}
