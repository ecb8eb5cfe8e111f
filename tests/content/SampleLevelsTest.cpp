/*
 * Plays the sample levels the way a player would: it registers the scenes, starts the loading
 * scene, taps objects found by name and reads the results from the scene and the save store.
 * Launch has to come before any tap, because it registers the scenes and waits until the loading
 * scene has given way to a level. What must outlast a run is checked by Restart followed by a
 * second Launch, so those values can only come from saved data. Objects are looked up again after
 * a restart.
 */
#include "content/Content.hpp"
#include "content/SceneNames.hpp"
#include "content/sample/SampleInventory.hpp"
#include "content/sample/SampleLevels.hpp"
#include "content/sample/SampleOffline.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/inventory/Inventory.hpp"
#include "kit/inventory/InventoryStoring.hpp"
#include "kit/levels/LevelProgress_Circle.hpp"
#include "kit/levels/Setting.hpp"
#include "kit/panels/Panels.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScreenPoints.hpp"
#include "support/GameTest.hpp"

namespace {

using SampleLevels::kLevels;

class SampleLevelsTest : public GameTest {
protected:
    /// Launches the sample's loading scene, as playtest does, and waits for the level it loads.
    void Launch() {
        RegisterLevels();
        runtime->Start(SampleLevels::kLoading);
        // The loading scene picks the level and switches to it by itself, so a changed active name
        // is the sign that it is done. A failed assertion leaves only this helper, not the test
        // that called it.
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() != SampleLevels::kLoading; }, 10));
        StepSeconds(0.6f);
    }

    /// With the game's scenes, and the sample's levels after them unless the sample has them already.
    static void RegisterLevels() {
        RegisterContent();
        // The loading scene speaks for the whole set: if it exists, none of the sample's levels is
        // registered here, which avoids registering them twice.
        if (!Scenes::Exists(SampleLevels::kLoading)) {
            SampleLevels::Register();
        }
    }

    // Sends a press and a release at the object's screen point through the input feed instead of
    // raising onClick, so the path from touch to button is covered too. The assertion returns
    // before a missing object is dereferenced, and the three frames let the tap take effect before
    // the caller looks.
    void Tap(std::string_view name) {
        SceneObject* object = Scenes::FindNamed(name);
        ASSERT_TRUE(object) << name << " does not show";
        const Vector2 point = ScreenPoints::Of(*object);
        InputFeed::Press(point);
        InputFeed::Release(point);
        StepFrames(3);
    }

    static bool Shows(std::string_view name) { return Scenes::FindNamed(name) != nullptr; }
};

TEST_F(SampleLevelsTest, TheLevelsComeAfterTheGameAndTheMonkeyIsKeptOutOfThem) {
    RegisterLevels();
    EXPECT_EQ(Scenes::NameAt(0), SceneNames::kStartUp);
    // Filled in index order, this list also serves as a flag: once it holds one name, a game scene
    // found at a later index fails. Game, loading, level passes; game, loading, game fails at the
    // third.
    std::vector<std::string> samples;
    for (int index = 0; index < Scenes::Count(); ++index) {
        if (SampleLevels::IsSample(Scenes::NameAt(index))) {
            samples.push_back(Scenes::NameAt(index));
        } else {
            EXPECT_TRUE(samples.empty()) << Scenes::NameAt(index) << " comes after the sample's levels";
        }
    }
    // ElementsAre compares order and count, so an extra, missing or swapped sample scene fails as
    // well.
    EXPECT_THAT(samples, testing::ElementsAre(SampleLevels::kLoading, kLevels[0], kLevels[1], kLevels[2],
                                              SampleLevels::kCycle.back()));
    EXPECT_FALSE(SampleLevels::IsSample(SceneNames::kHome));
}

TEST_F(SampleLevelsTest, ALevelIsStartedPlayedAndFinishedAndTheNextIsKeptAcrossARestart) {
    Launch();
    EXPECT_EQ(Scenes::ActiveName(), kLevels[0]);
    // Taken before the level changes, so that it can be compared with the instance found in the
    // next level.
    const Kit::LevelProgress_Circle* circle = Kit::LevelProgress_Circle::instance.Get();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->num1_text->text, "1");
    EXPECT_EQ(circle->num2_text->text, "2");
    ASSERT_TRUE(Scenes::Find<Kit::StartPanel>()->IsActive) << "the start panel opens by itself";
    EXPECT_FALSE(Shows("Tree"));

    Tap("Start");
    EXPECT_FALSE(Scenes::Find<Kit::StartPanel>()->IsActive);
    EXPECT_TRUE(Scenes::Find<Kit::GamePlayPanel>()->IsActive);
    // The third tap finishes the level. Looking for Next before each tap makes a level that ends
    // after one or two taps fail.
    for (int orange = 0; orange < 3; ++orange) {
        EXPECT_FALSE(Shows("Next"));
        Tap("Tree");
    }
    StepSeconds(1.5f);
    EXPECT_GT(circle->fillImage->fillAmount, 0.99f);
    Tap("Next");
    StepFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), kLevels[1]);
    // The saved number counts from one like the circle's text, while kLevels counts from zero: 2
    // goes with kLevels[1].
    EXPECT_EQ(SaveStore().GetInt("LN"), 2);
    EXPECT_EQ(Kit::LevelProgress_Circle::instance.Get(), circle) << "the first circle lives on";
    EXPECT_EQ(Scenes::FindAll<Kit::LevelProgress_Circle>().size(), 1u);
    EXPECT_EQ(circle->num1_text->text, "2");
    EXPECT_EQ(circle->fillImage->fillAmount, 0);

    Restart();
    Launch();
    EXPECT_EQ(Scenes::ActiveName(), kLevels[1]);
}

TEST_F(SampleLevelsTest, TheSettingsSwitchesAreSavedApartAndOpenWithTheirAnimation) {
    Launch();
    EXPECT_FALSE(Shows("SoundSwitch"));
    Tap("Gear");
    StepSeconds(0.4f);
    ASSERT_TRUE(Shows("SoundSwitch"));
    Tap("SoundSwitch");
    Tap("VibrationSwitch");
    // The default of -1 tells a switch saved as off, which reads 0, from one that was never saved.
    EXPECT_EQ(SaveStore().GetInt(Kit::Setting::soundKey, -1), 0);
    EXPECT_EQ(SaveStore().GetInt(Kit::Setting::vibrationKey, -1), 0);
    EXPECT_EQ(Widgets::IconOf(*Scenes::FindNamed("SoundSwitch")->Find<Button>()).sprite,
              Sprite::Named("ui/icons/sound_off"));
    Tap("Gear");
    StepSeconds(0.4f);
    EXPECT_FALSE(Shows("SoundSwitch"));

    Restart();
    Launch();
    EXPECT_FALSE(*Kit::Setting::isSoundOn);
    EXPECT_FALSE(*Kit::Setting::isVibrationOn);
}

TEST_F(SampleLevelsTest, AChestBoughtInTheShopHasItsCounterOnTheHudAcrossARestart) {
    // Searches the scene afresh on each call, so it still works after a restart. The words "no
    // counter" keep a missing counter apart from one that shows 0.
    const auto chests = [] {
        SceneObject* amount =
            Scenes::FindNamed("Inventory")->FindChild(std::string(SampleInventory::kChest) + "/Amount");
        return amount ? amount->Get<Text>().text : "no counter";
    };
    Launch();
    Tap("Start");
    EXPECT_EQ(chests(), "0");
    SampleInventory::Wallet().ConnectedInventory->Add(SampleOffline::kCoin, 30);
    Tap("StallShopButton");
    // Raised directly, so the purchase does not depend on where the button lies on the screen.
    Scenes::FindNamed("Goods")->FindChild("Chest/Buy")->Get<Button>().onClick.Raise();
    StepFrames();
    EXPECT_EQ(SampleInventory::Wallet().ConnectedInventory->GetItemAmount(SampleInventory::kChest), 1);
    EXPECT_EQ(chests(), "1");

    Restart();
    Launch();
    EXPECT_EQ(chests(), "1");
}

}  // namespace
