/*
 * Plays the home scene's small menus the way a player would, with taps, typed keys and stepped
 * frames, and then checks the shown texts, the saved values and the journal of what was handed to
 * the device. Remote values and the music switch that must be known at the start are set before
 * OpenHome, and changes the running scene must react to are made after it. The last two tests
 * check a countdown and a counting number, each built on its own object. Their results depend on
 * how much time has been stepped, so the waits belong to the expectations.
 */
#include "content/framework/Sounds.hpp"
#include "content/home/HomeParts.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/AudioTrack.hpp"
#include "home/hud/HUDButton_Menus.hpp"
#include "home/hud/TextValueDisplayer.hpp"
#include "home/loading/LoadingSceneHelper.hpp"
#include "home/queue/MenuEnum.hpp"
#include "home/views/SceneMusicPlayer.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Journal.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/TextField.hpp"
#include "services/ServiceSettings.hpp"
#include "services/profile/ProfileScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/saved/GlobalValueScriptable.hpp"
#include "support/HomeTest.hpp"

namespace {

using SmallMenusTest = HomeTest;

TEST_F(SmallMenusTest, ANameKeepsOnlyLettersDigitsAndInnerSpaces) {
    OpenHome();
    Tap("ProfileButton");
    // The rows run in order on one profile. The first loses its underscore, its exclamation mark
    // and its outer spaces but keeps both inner ones; the second has nothing that may stay, so the
    // name saved by the first must survive.
    const std::pair<const char*, const char*> cases[] = {
        {" Gol_nar  7! ", "Golnar  7"},
        {"گلنار", "Golnar  7"},
    };
    for (const auto& [typed, saved] : cases) {
        Tap("EditName");
        // Emptied first, so that the saved name can come from the typed text alone.
        Named("NameInput").Get<TextField>().SetValue("");
        InputFeed::Type(typed);
        StepFrames(2);
        InputFeed::PressKey(Key::Enter);
        InputFeed::ReleaseKey(Key::Enter);
        StepFrames(4);
        EXPECT_EQ(PlayerProfile().ProfileName(), saved);
        EXPECT_EQ(Named("Name").Get<Text>().text, saved);
    }
}

TEST_F(SmallMenusTest, RatingIsAskedForOncePerChosenLevelAndNeverAfterARating) {
    OpenHome();
    RemoteSmallData().value.rateUS.autoOpenLevels = {10, 25, 50};
    const auto asksAfterLevel = [&](int levelNum) {
        // The saved index counts from zero, so asking about level 12 stores 11.
        SaveStore().SetInt("levelIndex", levelNum - 1);
        HomeEvents().OnPlayerLevelResultUpdatedEvent.Raise();
        StepSeconds(0.5f);
        return Shows("Rate");
    };
    EXPECT_FALSE(asksAfterLevel(9));
    // Level 10 was passed without a report, and reaching 12 still asks for it. Level 24 then
    // passes no further chosen level, so the next question comes at 25.
    ASSERT_TRUE(asksAfterLevel(12));
    Tap("Close");
    EXPECT_FALSE(asksAfterLevel(24));
    ASSERT_TRUE(asksAfterLevel(25));

    Device::Current().installedApplications = {"ir.mservices.market"};
    // Rate is tapped both before and after the star is chosen, yet the three taps together may
    // leave just one intent.
    for (const char* button : {"Rate", "Star5", "Rate"}) {
        Tap(button);
    }
    EXPECT_EQ(Journal::Current().Find("intent").size(), 1U);
    // Level 50 is on the list and would ask, had the player not rated by now.
    EXPECT_FALSE(asksAfterLevel(50));
}

TEST_F(SmallMenusTest, OnlyAnOptionalUpdateCanBeClosedEvenWithoutAQueue) {
    OpenHome();
    RemoteUpdate().ApplyJson(R"({"isOptional": true})");
    Tap("UpdateButton");
    Tap("Close");
    EXPECT_FALSE(Shows("GetUpdate"));

    // With the queue gone, the menu has to open without its help. The update is now both optional
    // and forced, and being forced wins: there is no Close.
    Named("MenuQueue").DestroyImmediately();
    RemoteUpdate().ApplyJson(R"({"isOptional": true, "isForced": true})");
    EXPECT_TRUE(Shows("GetUpdate"));
    EXPECT_FALSE(Shows("Close"));
    EXPECT_EQ(Scenes::FindAll<HUDButton_Update>().size(), 1U);
}

TEST_F(SmallMenusTest, AnUpdateAddressOpensOnlyInTheBrowserOrTheStore) {
    // The scheme is compared without regard to case, for acceptance and refusal alike, and a
    // single leading space is enough for a refusal. A refused address still opens something,
    // namely the store page.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/narenj.apk", true}, {"HTTP://example.com/", true},  {"myket://details?id=narenj", true},
        {"javascript:alert(1)", false},           {"file:///etc/passwd", false},  {"intent://scan#Intent;end", false},
        {" https://example.com/", false},         {"JavaScript:alert(1)", false},
    };
    RemoteUpdate().value.isForced = true;
    OpenHome();
    for (const auto& [url, isOpened] : cases) {
        // The menu is open already when the address changes, so it has to be read at the tap.
        RemoteUpdate().value.url = url;
        Tap("GetUpdate");
        // The journal keeps growing through the loop, so the last entry is the one that belongs to
        // this tap.
        const auto opened = Journal::Current().Find("intent", "open-url");
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back().details["url"].AsString(), isOpened ? url : ServiceSettings::StorePageUrl()) << url;
    }
}

TEST_F(SmallMenusTest, AForcedUpdateThatIsKnownAlreadyOpensWithTheScene) {
    RemoteUpdate().value.isForced = true;
    OpenHome();
    EXPECT_THAT(opened, testing::ElementsAre(MenuEnum::Update));
    EXPECT_FALSE(Shows("Close"));
}

TEST_F(SmallMenusTest, TheMusicFollowsItsSwitchAndFadesUnderTheLoadingOverlay) {
    MusicTrack().SetIsOn(false);
    OpenHome();
    const AudioSource& music = Scenes::Find<SceneMusicPlayer>()->Object().Get<AudioSource>();
    StepSeconds(1);
    EXPECT_TRUE(music.mute);

    // No frame is stepped before the checks. The switch must therefore work at once, and the
    // volume must have risen during the muted second.
    MusicTrack().SetIsOn(true);
    EXPECT_FALSE(music.mute);
    EXPECT_GT(music.volume, 0.5f);

    LoadingSceneHelper::ReloadActiveAsyncWithFadeIn();
    StepSeconds(2);
    EXPECT_EQ(music.volume, 0);
}

TEST_F(SmallMenusTest, ACountdownReportsItsEndOnce) {
    OpenHome();
    auto& countdown = SceneObject::Build("Countdown", nullptr,
                                         [](SceneObject& root) { AddCountdown(root, Widgets::Sized(200, 60)); });
    auto& timer = *countdown.FindInChildren<TimerDisplayer>();
    int finishes = 0;
    timer.OnFinishEvent.AddStatic([&] { ++finishes; });

    // 3723 seconds are 3600 + 120 + 3, hence one hour, two minutes and three seconds.
    timer.OnShowEnable(DateTime::UtcNow().AddSeconds(3723), /*isClockVersion=*/true);
    EXPECT_EQ(timer.timerText->text, "01:02:03");
    // The jump goes well past the end. The text stops at zero instead of going negative, and the
    // further frames must not report the end again.
    ManualClock::Current().Advance(TimeSpan::FromHours(2));
    StepSeconds(2);
    EXPECT_EQ(timer.timerText->text, "00:00");
    EXPECT_EQ(finishes, 1);
}

TEST_F(SmallMenusTest, ACountingNumberEndsExactlyAndRestsWhenItIsCutShort) {
    auto& number = Spawn<TextValueDisplayer>([](TextValueDisplayer& displayer) {
        displayer.globalValueSo = CountingCurves();
        displayer.valueText = displayer.Object().Add<Text>();
    });
    number.ShowChange(10, 250, "/300");
    // The number still rests on its start at 0.9 s and has landed exactly on its end at 2.2 s, so
    // the cut at 1.4 s below falls while it is moving.
    StepSeconds(0.9f);
    EXPECT_EQ(number.valueText->text, "10/300");
    StepSeconds(1.3f);
    EXPECT_EQ(number.valueText->text, "250/300");

    number.ShowChange(0, 1000);
    StepSeconds(1.4f);
    const std::string halfWay = number.valueText->text;
    // Disabling freezes the text where it stands, but the scale has to return to one so that the
    // number is not left enlarged.
    number.SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(number.valueText->text, halfWay);
    EXPECT_EQ(number.Object().LocalScale(), Vector3(1));
}

}  // namespace
