/*
 * Opens scenes by the saved level number, then checks the settings menu and the level progress
 * circle against the save store and across scene loads. A level test writes a number to the save,
 * starts the loading scene and looks at which level scene is open some frames later. Scene
 * builders run whenever their scene opens, so each opening gets managers of its own. Restart
 * begins a new run that keeps the save, while values held in static fields start over and scenes
 * have to be registered again.
 */
#include "kit/levels/LevelManager.hpp"
#include "kit/levels/LevelProgress_Circle.hpp"
#include "kit/levels/Loading.hpp"
#include "kit/levels/Setting.hpp"
#include "kit/resources/GameResourceManager.hpp"
#include "kit/resources/LevelNumber.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Kit;

/// A game of three level scenes after a loading scene, each with the level number and the level manager.
class LevelsTest : public GameTest {
protected:
    static constexpr const char* kLoading = "Loading";

    LevelsTest() { RegisterScenes(); }

    // The builders capture this and read the members only when a scene opens, so a test may still
    // change hasLoadingStart or levels after registering. The names themselves are registered as
    // they stand now.
    void RegisterScenes() {
        Scenes::Register(kLoading, [this](Scene& scene) {
            SceneObject& root = AddManagers(scene);
            // Switched off, it leaves the loading scene open until a test starts LoadScene itself.
            root.Add<Loading>().SetEnabled(hasLoadingStart);
        });
        for (const std::string& name : levels) {
            Scenes::Register(name, [this](Scene& scene) { AddManagers(scene); });
        }
    }

    SceneObject& AddManagers(Scene& scene) {
        SceneObject& root = scene.Add("Managers");
        root.Add<GameResourceManager>().levelNumber =
            Assets::Define<LevelNumber>("LevelNumber", [](LevelNumber& number) { number.defaultValue = 1; });
        // Takes a copy of the list as the scene is built, so a later change to levels reaches only
        // managers built after it.
        root.Add<LevelManager>().allScenes = levels;
        return root;
    }

    /// Opens the loading scene and lets it load the level.
    void LoadFromTheStart() {
        runtime->Start(kLoading);
        StepFrames(2);
    }

    std::vector<std::string> levels{"Orchard", "Pool", "Gate"};
    bool hasLoadingStart = true;
};

// Level n opens scene (n - 1) mod 3: 4 gives 0, Orchard, and 8 gives 1, Pool. Level 0 would give
// -1, outside the list, so numbers below 1 are held at the first scene.
TEST_F(LevelsTest, TheLoadingSceneLoadsTheSavedLevelGoingRoundTheListPastItsEnd) {
    struct Case {
        int savedLevel;
        const char* scene;
    };
    // Below the first level there is only the first to play.
    for (const Case& example : {Case{1, "Orchard"}, Case{2, "Pool"}, Case{3, "Gate"}, Case{4, "Orchard"},
                                Case{8, "Pool"}, Case{0, "Orchard"}, Case{-2, "Orchard"}}) {
        SaveStore().SetInt(LevelNumber::kKey, example.savedLevel);
        LoadFromTheStart();
        EXPECT_EQ(Scenes::ActiveName(), example.scene) << "level " << example.savedLevel;
        Restart();
        RegisterScenes();
    }
}

TEST_F(LevelsTest, TheNextLevelIsSavedAndARestartKeepsIt) {
    SaveStore().SetInt(LevelNumber::kKey, 3);
    LoadFromTheStart();
    LevelManager::NextLevel();
    // The number is in the save before the next scene opens, so a game that is closed during the
    // load does not lose it.
    EXPECT_EQ(SaveStore().GetInt(LevelNumber::kKey), 4);
    StepFrames();
    EXPECT_EQ(Scenes::ActiveName(), "Orchard");
    EXPECT_EQ(LevelNumber::Value(), 4);

    // The number moves on without a load: a restart builds the open scene afresh all the same.
    LevelNumber::SetValue(5);
    // The reopened scene has the same name, so the name cannot tell that anything was loaded. This
    // reference turns empty when its manager is destroyed, and that does.
    const Ref<LevelManager> before = LevelManager::Instance;
    LevelManager::RestartLevel();
    StepFrames();
    EXPECT_EQ(Scenes::ActiveName(), "Orchard");
    EXPECT_FALSE(before) << "the old scene's manager is gone";
    ASSERT_TRUE(LevelManager::Instance) << "the new scene's manager";
    EXPECT_EQ(LevelNumber::Value(), 5);
}

TEST_F(LevelsTest, WithNoLevelScenesNothingIsLoadedAndTheFaultIsTold) {
    levels.clear();
    RegisterScenes();
    LoadFromTheStart();
    ExpectFailure("lists no level scene");
    EXPECT_EQ(Scenes::ActiveName(), kLoading);
    // A caller that waits on the load has to expect null when there is no scene to open. The fault
    // is reported for this call as well as for the one before.
    EXPECT_EQ(LevelManager::LoadLevelAsync(), nullptr);
    ExpectFailure("lists no level scene");

    // Destroyed at once rather than at the end of a frame, so the static LoadLevel below already
    // finds no instance to work with.
    LevelManager::Instance->Object().DestroyImmediately();
    LevelManager::LoadLevel();
    ExpectFailure("no level manager");
}

TEST_F(LevelsTest, TheLoadingBarCreepsAfterTheLoadAndTheSceneOpensASecondAfterItFills) {
    hasLoadingStart = false;
    LoadFromTheStart();
    // The builder has switched this component off, hence the wider search.
    auto& loading = *Scenes::Find<Loading>(Search::IncludeInactive);
    auto& bar = loading.Object().Add<Image>();
    bar.fillAmount = 0;
    loading.loadingBar = bar;
    // Started by hand only now, when the bar is in place and empty.
    loading.StartRoutine(loading.LoadScene());

    // The loading scene goes, and the guide with it, once the level opens.
    const Ref<Loading> guide = loading;
    // Entry 0 is the fill before any frame and entry i the fill after i frames, so places in the
    // list can be read as frame numbers. The limit of 1000 ends the loop should the scene never
    // open.
    std::vector<float> fills{bar.fillAmount};
    while (guide && fills.size() < 1000) {
        StepFrames();
        // The frame may have destroyed the loading scene and the bar with it, so the bar is read
        // only while the guide still stands.
        if (guide) {
            fills.push_back(bar.fillAmount);
        }
    }
    EXPECT_EQ(Scenes::ActiveName(), "Orchard");
    const auto moving = std::ranges::find_if(fills, [](float fill) { return fill > 0; }) - fills.begin();
    const auto full = std::ranges::find(fills, 1.0f) - fills.begin();
    // Both searches give the size of the list when they find nothing; this stops the test before
    // that is used as an index.
    ASSERT_LT(full, std::ssize(fills));
    EXPECT_LE(moving, 3) << "it waits only for the load to get under way";
    // Begins at 1 at the least, because each step looks back one entry, and leaves out the full
    // entry, where the bar jumps the rest of the way.
    for (auto frame = std::max<std::ptrdiff_t>(moving, 1); frame < full; ++frame) {
        // The load is far ahead, so the bar moves by its least step.
        EXPECT_NEAR(fills[frame] - fills[frame - 1], Loading::kCreep, 1e-5f) << "frame " << frame;
        EXPECT_LE(fills[frame], SceneLoad::kReadyProgress) << "never past the load";
    }
    EXPECT_GT(fills[full - 1], SceneLoad::kReadyProgress - 0.02f) << "it crept nearly all the way before filling";
    // Counts the entries from the first full one to the last before the scene opened: 60 of them
    // would be 60 * kFrameTime seconds of waiting.
    const auto framesFull = std::ssize(fills) - full;
    EXPECT_GE(static_cast<float>(framesFull) * kFrameTime, Loading::kHoldBeforeOpening);
    EXPECT_LT(static_cast<float>(framesFull) * kFrameTime, Loading::kHoldBeforeOpening + 0.1f);
}

class SettingTest : public GameTest {
protected:
    // The callback fills the fields before the menu paints its icons: the tests find the sprites
    // in place as soon as this returns, with no frame in between.
    Setting& AddSetting() {
        return Spawn<Setting>([](Setting& setting) {
            setting.vibrationIcon = setting.Object().AddChild("Vibration").Add<Image>();
            setting.soundIcon = setting.Object().AddChild("Sound").Add<Image>();
            setting.vibrateOn = Icon("vibrate on");
            setting.vibrateOff = Icon("vibrate off");
            setting.soundOn = Icon("sound on");
            setting.soundOff = Icon("sound off");
            auto& menu = setting.Object().Add<ClipPlayer>();
            menu.Add(Clip(Setting::kOpenClip).Scale({{0, 0}, {0.2f, 1}}));
            menu.Add(Clip(Setting::kCloseClip).Scale({{0, 1}, {0.2f, 0}}));
            setting.anim = menu;
        });
    }

    // The same name gives the same asset each time, so a test can call this again for the address
    // to compare with.
    static Sprite& Icon(std::string_view name) { return Assets::Define<Sprite>(name); }
};

TEST_F(SettingTest, BothSwitchesStartOnAndEachClickSavesItsOwnAcrossARestart) {
    Setting& setting = AddSetting();
    EXPECT_TRUE(*Setting::isSoundOn);
    EXPECT_TRUE(*Setting::isVibrationOn);
    EXPECT_EQ(setting.soundIcon->sprite.Get(), &Icon("sound on"));
    EXPECT_EQ(setting.vibrationIcon->sprite.Get(), &Icon("vibrate on"));

    setting.OnSoundClick();
    EXPECT_FALSE(*Setting::isSoundOn);
    // The fallback of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(SaveStore().GetInt(Setting::soundKey, -1), 0);
    EXPECT_EQ(setting.soundIcon->sprite.Get(), &Icon("sound off"));
    EXPECT_FALSE(SaveStore().HasKey(Setting::vibrationKey));
    EXPECT_TRUE(*Setting::isVibrationOn);

    // Two clicks bring the switch back to on, but now a 1 is saved where there was no key before.
    setting.OnVibrateClick();
    setting.OnVibrateClick();
    EXPECT_EQ(SaveStore().GetInt(Setting::vibrationKey, -1), 1);
    EXPECT_EQ(setting.vibrationIcon->sprite.Get(), &Icon("vibrate on"));

    Restart();
    EXPECT_TRUE(*Setting::isSoundOn) << "a new run holds nothing over until a menu reads the save";
    Setting& later = AddSetting();
    EXPECT_FALSE(*Setting::isSoundOn);
    EXPECT_TRUE(*Setting::isVibrationOn);
    EXPECT_EQ(later.soundIcon->sprite.Get(), &Icon("sound off"));
}

TEST_F(SettingTest, TheGearOpensAndClosesTheMenuInTurn) {
    Setting& setting = AddSetting();
    setting.OnGearClick();
    EXPECT_TRUE(setting.isOpen);
    EXPECT_TRUE(setting.anim->IsPlaying(Setting::kOpenClip));
    // The opening clip lasts 0.2 seconds, so it is over before the second click.
    StepSeconds(0.5f);
    setting.OnGearClick();
    EXPECT_FALSE(setting.isOpen);
    EXPECT_TRUE(setting.anim->IsPlaying(Setting::kCloseClip));
}

class LevelProgressTest : public GameTest {
protected:
    LevelProgress_Circle& AddCircle() {
        return Spawn<LevelProgress_Circle>([](LevelProgress_Circle& circle) {
            circle.fillImage = circle.Object().AddChild("Fill").Add<Image>();
            circle.num1_text = circle.Object().AddChild("This").Add<Text>();
            circle.num2_text = circle.Object().AddChild("Next").Add<Text>();
        });
    }
};

TEST_F(LevelProgressTest, ShowsTheLevelAndTheNextAndEasesATenthOfTheGapEachFrame) {
    LevelProgress_Circle& circle = AddCircle();
    // Starts off zero so that the reset done by RefreshAll can be seen.
    circle.fillImage->fillAmount = 0.5f;
    circle.RefreshAll(7);
    EXPECT_EQ(circle.num1_text->text, "7");
    EXPECT_EQ(circle.num2_text->text, "8");
    EXPECT_EQ(circle.fillImage->fillAmount, 0);

    circle.Fill_Change(1);
    StepFrames(10);
    // Each frame leaves nine tenths of the gap, so after 10 frames 0.9^10, about 0.35, is left and
    // the fill stands near 0.65.
    EXPECT_NEAR(circle.fillImage->fillAmount, 1 - std::pow(0.9f, 10.0f), 1e-4f);

    // The test number takes the place of the argument: 41 and 42 are shown although 7 is passed.
    circle.isTestNum = true;
    circle.testLevel = 41;
    circle.RefreshAll(7, Color::White());
    EXPECT_EQ(circle.num1_text->text, "41");
    EXPECT_EQ(circle.num2_text->text, "42");
    EXPECT_EQ(circle.perc_virtual, 0);
}

TEST_F(LevelProgressTest, TheFirstCircleOutlivesSceneLoadsAndALaterOneRemovesItself) {
    // Both scenes are empty, so a circle found later was either carried over or added by the test.
    Scenes::Register("First", [](Scene&) {});
    Scenes::Register("Second", [](Scene&) {});
    runtime->Start("First");
    LevelProgress_Circle& first = AddCircle();
    Scenes::Load("Second");
    StepFrames();
    // Held by a Ref because the object is destroyed during the test; a plain reference would
    // dangle at the last check.
    const Ref<LevelProgress_Circle> second = AddCircle();
    EXPECT_FALSE(second->Object().IsActiveInHierarchy()) << "hidden at once";
    StepFrames();
    EXPECT_EQ(LevelProgress_Circle::instance.Get(), &first);
    EXPECT_EQ(Scenes::Find<LevelProgress_Circle>(), &first);
    // Counts hidden objects too, so a second circle that was merely hidden would be found.
    EXPECT_EQ(Scenes::FindAll<LevelProgress_Circle>(Search::IncludeInactive).size(), 1u);
    EXPECT_FALSE(second);
}

}  // namespace
