/*
 * Follows an offline reward from leaving the game to the claim: the time away is saved, turned
 * into a share of the longest paid time, offered on a screen, paid into an inventory and shown
 * flying off as icons. The base fixture builds the inventory and two rewards, and ComeBackAfter
 * plays a whole absence by restarting the run and moving a manual clock. What the screen announces
 * is collected in `news`, so tests can check the order of events together with the coins held at
 * that moment. A second fixture adds the full interface and reads rows and flying icons back as
 * text. The order of calls matters: the absence comes first, then the screen, since opening a
 * screen may use up the run's single offer.
 */
#include "kit/inventory/Inventory.hpp"
#include "kit/inventory/InventoryStoring.hpp"
#include "kit/offline/NotificationScheduler_OfflineReward.hpp"
#include "kit/offline/OfflineReward.hpp"
#include "kit/offline/OfflineRewardDisplayer.hpp"
#include "kit/offline/OfflineRewardFlyingObject.hpp"
#include "kit/offline/OfflineRewardScreen.hpp"
#include "kit/offline/OfflineRewardScreenUIManager.hpp"
#include "kit/offline/OfflineRewardTimeManager.hpp"
#include "kit/panels/Panels.hpp"
#include "platform/core/Clock.hpp"
#include "platform/device/NotificationCenter.hpp"
#include "platform/render/SpriteLibrary.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "support/UiTest.hpp"

#include <fmt/format.h>

namespace {

using namespace Kit;
using TamskAssets::Inventory::Inventory;
using TamskAssets::Inventory::ScriptableInventory;
using TamskAssets::Inventory::ScriptableInventoryConnector;
using testing::ElementsAre;
using testing::IsEmpty;

/// Coins up to 12 in proportion, and stars along a curve that gives none for the first half of the time.
class OfflineRewardTest : public UiTest {
protected:
    // Kept apart from BuildWorld because ComeBackAfter has to build the same world again after a
    // restart.
    OfflineRewardTest() { BuildWorld(); }

    /// What a run holds before the screen: the stall's inventory, reached by an asset, and the rewards paid into it.
    void BuildWorld() {
        auto& scriptableInventory = Assets::Create<ScriptableInventory>("Stall");
        // Rewards know only the asset; the connector on the inventory's object ties that asset to
        // the live inventory, and without it a payment has nowhere to go.
        stall = Spawn<Inventory>([&](Inventory& inventory) {
            inventory.Object().Add<ScriptableInventoryConnector>().scriptableInventory = scriptableInventory;
        });
        auto& coinCount = Assets::Create<OfflineRewardCalculator_Linear>();
        coinCount.maxCount = 12;
        auto& starCount = Assets::Create<OfflineRewardCalculator_Curve>();
        starCount.maxCount = 4;
        // Flat at 0 up to half the time, then straight up to 1: a ratio of 0.25 gives no stars,
        // 0.75 gives half of 4, and 1 gives all 4.
        starCount.curve = AnimationCurve::Polyline({{0, 0}, {0.5f, 0}, {1, 1}});
        data = Assets::Create<OfflineRewardData>();
        // The order counts: claims pay from front to back, so coins always come before stars.
        data->rewards = {AddReward("Coins", "coin", coinCount, scriptableInventory),
                         AddReward("Stars", "star", starCount, scriptableInventory)};
    }

    // `name` becomes the asset's name, which shows up in rows and failure messages, while `item`
    // is the key under which the inventory counts.
    static Ref<OfflineReward> AddReward(std::string name, std::string item, OfflineRewardCalculator& calculator,
                                        ScriptableInventory& inventory) {
        auto& reward = Assets::Create<OfflineReward_TamskInventory>(name);
        // Has to come before the next line, which moves `item` away and leaves nothing dependable
        // to build the icon's path from.
        reward.icon = SpriteLibrary::Shared().Get("ui/icons/" + item);
        reward.itemName = std::move(item);
        reward.calculator = calculator;
        reward.targetInventory = inventory;
        return reward;
    }

    /// The screen on a panel, as a scene holds it, with what it tells written down. It starts on the next frame.
    /// `more` adds to its object.
    OfflineRewardScreen& AddScreen(const Recipe& more = {}) {
        SceneObject& root = SceneObject::Build("OfflineReward", &canvas->Object(), [&](SceneObject& root) {
            auto& screen = root.Add<OfflineRewardScreen>();
            screen.rewardData = data;
            auto& panel = root.Add<OfflineRewardPanel>();
            panel.content = SceneObject::Build("Content", &root, [](SceneObject&) {});
            // Starts hidden, so that content seen later was shown by the panel.
            panel.content->SetActive(false);
            root.Add<OfflineRewardScreenImpl_GameUIPanel>();
            // Runs after the screen and panel are in place, so the recipe can look them up on the
            // same object.
            if (more) {
                more(root);
            }
        });
        auto& screen = root.Get<OfflineRewardScreen>();
        // The listeners are added before any frame runs, which is early enough to hear a screen
        // that shows itself on start. The coin count is taken as each event fires, so it tells
        // whether the payment had happened by then.
        screen.ScreenShowing.Add(screen, [this] { news.push_back("showing"); });
        screen.RewardApplying.Add(screen, [this] { news.push_back(fmt::format("paying, {} coins", Coins())); });
        screen.RewardApplied.Add(screen, [this] { news.push_back(fmt::format("paid, {} coins", Coins())); });
        return screen;
    }

    OfflineRewardScreen& OpenScreen() {
        OfflineRewardScreen& screen = AddScreen();
        StepFrames();
        return screen;
    }

    /// Quits, which saves the moment of leaving, lets the time pass, and starts again.
    void ComeBackAfter(TimeSpan away) {
        // Makes sure there is a keeper to save the moment of leaving, even when the run being left
        // never opened a screen.
        OfflineRewardTimeManager::Init();
        Restart();
        // The clock moves after the restart, so the saved time lies exactly `away` in the past
        // when the next screen asks. The lines below drop the old run's news and replace its
        // canvas, stall and rewards.
        ManualClock::Current().Advance(away);
        news.clear();
        canvas = Spawn<Canvas>();
        BuildWorld();
    }

    int Coins() const { return stall->GetItemAmount("coin"); }
    int Stars() const { return stall->GetItemAmount("star"); }
    // Reads the panel and not the screen's own state, so it tells what the player would see.
    static bool IsShown(const OfflineRewardScreen& screen) {
        return screen.Object().Get<OfflineRewardPanel>().IsActive;
    }

    Ref<Inventory> stall;
    Ref<OfflineRewardData> data;
    std::vector<std::string> news;
};

TEST_F(OfflineRewardTest, CalculatorsRoundTheirShareHalfToEven) {
    auto& linear = Assets::Create<OfflineRewardCalculator_Linear>();
    linear.maxCount = 10;
    auto& levelled = Assets::Create<OfflineRewardCalculator_Linear_Level>();
    levelled.maxCount = 10;
    levelled.extraCountPerLevel = 5;
    auto& curved = Assets::Create<OfflineRewardCalculator_Curve>();
    curved.maxCount = 10;
    curved.curve = AnimationCurve::Polyline({{0, 0}, {0.5f, 0.9f}, {1, 1}});
    struct Case {
        float ratio;
        int linear;
        int curved;
    };
    for (const auto [ratio, expectedLinear, expectedCurved] :
         {Case{0, 0, 0}, Case{0.25f, 2, 4}, Case{0.35f, 4, 6}, Case{0.5f, 5, 9}, Case{1, 10, 10}}) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(linear.GetCount(ratio), expectedLinear);
        EXPECT_EQ(levelled.GetCount(ratio), expectedLinear) << "its extra per level never counts";
        EXPECT_EQ(curved.GetCount(ratio), expectedCurved);
    }
    // The level is 0, so the 5 extra per level add nothing and the results match the plain linear
    // ones.
    EXPECT_EQ(levelled.GetLevel(), 0);
}

TEST_F(OfflineRewardTest, TheTimeAwayDecidesTheOfferAndTheShareOfTheLongestTimeThatIsPaid) {
    OfflineRewardScreen& first = OpenScreen();
    // A negative duration stands for "no time saved", which keeps it apart from an absence of
    // zero.
    EXPECT_LT(first.OfflineDuration(), TimeSpan::Zero()) << "nothing saved on the very first run";
    EXPECT_FALSE(IsShown(first));

    struct Case {
        int minutesAway;
        bool isOffered;
        float ratio;
        int coins;
    };
    // The longest paid time is 120 minutes: 10 minutes give 12 * 10 / 120 = 1 coin, 30 give 3, and
    // 300 are capped at ratio 1 for 12. The count is worked out even for 10 minutes, yet that
    // absence is too short to be offered.
    for (const auto [minutesAway, isOffered, ratio, coins] :
         {Case{10, false, 10.0f / 120, 1}, Case{30, true, 0.25f, 3}, Case{300, true, 1, 12}}) {
        SCOPED_TRACE(minutesAway);
        ComeBackAfter(TimeSpan::FromMinutes(minutesAway));
        OfflineRewardScreen& screen = OpenScreen();
        // The values are in minutes, so the tolerance is one second.
        EXPECT_NEAR(screen.OfflineDuration().TotalMinutes(), minutesAway, 1.0 / 60);
        EXPECT_NEAR(screen.OfflineRatio(), ratio, 1e-4f);
        EXPECT_EQ(screen.Rewards()[0]->GetCount(screen.OfflineRatio()), coins);
        EXPECT_EQ(IsShown(screen), isOffered) << "offered only from the shortest time on";
        EXPECT_EQ(screen.HasReward(), isOffered);
    }
}

TEST_F(OfflineRewardTest, OnlyTheFirstTryOfARunCountsEvenWhenItFindsNothing) {
    ComeBackAfter(TimeSpan::FromMinutes(5));
    // Five minutes are too short to offer anything, but the try on start still uses up this run's
    // chance.
    OpenScreen().Object().Destroy();
    ManualClock::Current().Advance(TimeSpan::FromHours(3));
    // Written by hand because this run has not been left; now HasReward is true, and only the
    // spent try can keep the screen shut.
    SaveStore().SetString("exitTime", DateTime::Now().AddHours(-3).ToLocalText());
    OfflineRewardScreen& later = OpenScreen();  // as in the next scene, away long enough by now
    EXPECT_TRUE(later.HasReward());
    EXPECT_FALSE(IsShown(later)) << "the first try spent the run's offer";
    EXPECT_FALSE(later.TryShow());

    // A new run brings a new try.
    ComeBackAfter(TimeSpan::FromHours(3));
    auto& waiting = AddScreen();
    // Set before the first frame, since the screen tries on its start; the offer is then left for
    // the explicit call.
    waiting.tryShowOnStart = false;
    StepFrames();
    EXPECT_FALSE(IsShown(waiting));
    EXPECT_TRUE(waiting.TryShow());
    EXPECT_TRUE(IsShown(waiting));
    EXPECT_FALSE(waiting.TryShow());
    // One entry for two calls: the second TryShow returns false and announces nothing.
    EXPECT_THAT(news, ElementsAre("showing"));
}

TEST_F(OfflineRewardTest, AClaimPaysEveryRewardOnceInOrder) {
    ComeBackAfter(TimeSpan::FromHours(2));
    OfflineRewardScreen& screen = OpenScreen();
    ASSERT_TRUE(IsShown(screen));

    // Without a delay everything is paid inside the first call, with no frame needed. The later
    // calls, with or without a delay, find the claim spent and add neither items nor news.
    screen.ApplyReward();
    screen.ApplyReward();
    screen.ApplyReward(0.5f);
    EXPECT_EQ(Coins(), 12);
    EXPECT_EQ(Stars(), 4);
    EXPECT_THAT(news, ElementsAre("showing", "paying, 0 coins", "paid, 12 coins"));
    screen.Hide();
    EXPECT_FALSE(IsShown(screen));
}

TEST_F(OfflineRewardTest, AClaimWithADelayWaitsAfterEachReward) {
    ComeBackAfter(TimeSpan::FromHours(2));
    OfflineRewardScreen& screen = OpenScreen();

    // The first reward is paid within the call. Then come 0.5 seconds, the stars, and another 0.5
    // seconds before the claim counts as done.
    screen.ApplyReward(0.5f);
    screen.ApplyReward();  // under way already
    EXPECT_EQ(Coins(), 12);
    EXPECT_EQ(Stars(), 0);
    StepSeconds(0.55f);
    EXPECT_EQ(Stars(), 4);
    // The stars are in but "paid" is still missing, because the wait also follows the last reward.
    EXPECT_THAT(news, ElementsAre("showing", "paying, 0 coins"));
    StepSeconds(0.55f);
    EXPECT_THAT(news, ElementsAre("showing", "paying, 0 coins", "paid, 12 coins"));
    EXPECT_EQ(Coins(), 12);
}

TEST_F(OfflineRewardTest, ARewardWithoutAnInventoryFailsAloneAndTheRestArePaid) {
    ComeBackAfter(TimeSpan::FromHours(2));
    OfflineRewardScreen& screen = OpenScreen();
    // A new asset that no connector has tied to an inventory. Swapping it after the screen is open
    // works because the target is looked up when the reward is paid.
    data->rewards[0].As<OfflineReward_TamskInventory>()->targetInventory = Assets::Create<ScriptableInventory>();

    screen.ApplyReward();
    ExpectFailure("no inventory is connected for the offline reward Coins");
    EXPECT_EQ(Coins(), 0);
    // The stars come after the failing coins in the list, so their arrival shows that the payment
    // went on past the failure.
    EXPECT_EQ(Stars(), 4);
}

TEST_F(OfflineRewardTest, TheKeeperIsMadeOnceAndSavesTheLocalTimeOfLeaving) {
    // An offset of 3:30 makes any mix-up of local and universal time visible; at offset 0 the two
    // would agree by chance.
    ManualClock::Current().zone.utcOffset = TimeSpan(3, 30, 0);
    OpenScreen();
    // Opening the first screen has made the keeper; a second screen must find this one instead of
    // making another.
    const Ref<OfflineRewardTimeManager> keeper = OfflineRewardTimeManager::instance;
    AddScreen();
    StepFrames();
    EXPECT_EQ(OfflineRewardTimeManager::instance, keeper);
    EXPECT_EQ(Scenes::FindNamed("OfflineRewardTimeManager"), &keeper->Object());
    // Nothing is written while the run merely goes on; pausing it is what saves the time.
    EXPECT_FALSE(SaveStore().HasKey("exitTime"));

    runtime->SetPaused(true);
    EXPECT_EQ(SaveStore().GetString("exitTime"), DateTime::Now().ToLocalText());
    EXPECT_EQ(OfflineRewardTimeManager::ExitTime().ToString(), DateTime::Now().ToString());
    runtime->SetPaused(false);

    SaveStore().SetString("exitTime", "not a date");
    // Unlike a missing time, which gives a negative duration, an unreadable one counts as now and
    // so gives zero.
    EXPECT_EQ(OfflineRewardTimeManager::ExitTime(), DateTime::Now()) << "an unreadable time counts no time away";
    // Destroying the keeper saves as well, which replaces the unreadable text.
    OfflineRewardTimeManager::instance->Object().DestroyImmediately();
    EXPECT_EQ(SaveStore().GetString("exitTime"), DateTime::Now().ToLocalText());
}

TEST_F(OfflineRewardTest, GoingToTheBackgroundSchedulesAReminderForWhenTheRewardIsFull) {
    // Chosen before the pause, because the expected title and text are the English ones.
    Localization::SetLanguage(Localization::kEnglish);
    auto& reminder = Spawn<DrelkAssets::Notification::NotificationManager>([this](auto& manager) {
        // `manager` has a deduced type here, so `template` is needed for the compiler to read
        // Add<...> as a template call.
        manager.Object().template Add<NotificationScheduler_OfflineReward>().rewardData = data;
    });
    StepFrames();
    runtime->SetPaused(true);
    // No frame runs between the pause and this line, so Now is still the moment of leaving, and
    // the reminder is due the full 120 minutes later.
    const DateTime full = DateTime::Now().AddMinutes(120);
    std::vector<std::string> pending;
    for (const LocalNotification& notification : NotificationCenter::Current().Pending()) {
        pending.push_back(notification.title + " / " + notification.text + " at " + notification.fireTime.ToString());
    }
    EXPECT_THAT(pending, ElementsAre("Your offline reward is ready / Come collect it! at " + full.ToString()));
    runtime->SetPaused(false);

    for (const Ref<OfflineReward>& reward : data->rewards) {
        // With these calculators the rewards come to nothing, so pausing again must schedule no
        // reminder, and the one from the first pause must be gone too.
        reward->calculator = Assets::Create<OfflineRewardCalculator_Linear>();  // nothing even when full
    }
    runtime->SetPaused(true);
    EXPECT_THAT(NotificationCenter::Current().Pending(), IsEmpty());
    reminder.Object().Destroy();
}

class OfflineRewardScreenUITest : public OfflineRewardTest {
protected:
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kFlightSeconds = 1;
    // Appears as #E8A317 in the colour tags of the expected info text.
    static constexpr Color kGold = Color::Hex(0xE8A317);

    OfflineRewardScreenUITest() { Localization::SetLanguage(Localization::kEnglish); }

    /// An icon that flies in a straight line, shrinking to half and fading out.
    static OfflineRewardFlyingObject& FlyerTemplate() {
        // All three curves are straight lines over one second, so halfway through the flight the
        // icon is halfway along, at scale 0.75 and alpha 0.5.
        return DefineTemplate<OfflineRewardFlyingObject>("Flyer", [](SceneObject& flyer) {
            auto& flight = flyer.Add<OfflineRewardFlyingObject>();
            flight.icon = flyer.Add<Image>();
            flight.duration = kFlightSeconds;
            flight.flyCurve = AnimationCurve::Linear(0, 0, 1, 1);
            flight.scaleCurve = AnimationCurve::Linear(0, 1, 1, 0.5f);
            flight.alphaCurve = AnimationCurve::Linear(0, 1, 1, 0);
        });
    }

    /// The screen with every part of its interface, which it shows on the next frame.
    OfflineRewardScreenUIManager& OpenScreenWithUI() {
        OfflineRewardScreen& screen = AddScreen([](SceneObject& root) {
            auto& ui = root.Add<OfflineRewardScreenUIManager>();
            // The base recipe has already added the panel with its content, so the parts can be
            // hung under it here and are shown and hidden with it.
            SceneObject& content = *root.Get<OfflineRewardPanel>().content;
            ui.claimButton = content.AddChild("Claim").Add<Button>();
            ui.rewardDisplayerParent = content.AddChild("Rows");
            ui.rewardDisplayerTemplate = DefineTemplate<OfflineRewardDisplayer_Simple>("Row", [](SceneObject& row) {
                auto& shown = row.Add<OfflineRewardDisplayer_Simple>();
                shown.icon = row.AddChild("Icon").Add<Image>();
                shown.countText = row.AddChild("Count").Add<Text>();
            });
            ui.infoText = content.AddChild("Info").Add<Text>();
            ui.useCustomColorForDuration = true;
            ui.durationColor = kGold;
            ui.fillBar = content.AddChild("Fill");
            // Both anchors start at x = 0, giving a bar of no width and full height; filling moves
            // the right anchor toward 1.
            ui.fillBar->Rect().SetAnchors({0, 0}, {0, 1});
            ui.maxText = content.AddChild("Max").Add<Text>();
            ui.fillPopup = content.AddChild("Popup");
            ui.fillPopupText = ui.fillPopup->Add<Text>();
            ui.fillDuration = kFillSeconds;
            ui.fillCurve = AnimationCurve::Linear(0, 0, 1, 1);
            ui.flyingObjectTemplate = FlyerTemplate();
        });
        StepFrames();
        return screen.Object().Get<OfflineRewardScreenUIManager>();
    }

    // Gives a row as count and reward name, such as "12 Coins". A wrong sprite adds a remark to
    // the text, so comparing strings checks the icon too.
    static std::vector<std::string> Rows(const OfflineRewardScreenUIManager& ui) {
        std::vector<std::string> rows;
        for (const Ref<OfflineRewardDisplayer>& row : ui.rewardDisplayers) {
            const auto& simple = dynamic_cast<const OfflineRewardDisplayer_Simple&>(*row);
            rows.push_back(fmt::format("{} {}{}", simple.countText->text, row->Reward()->Name(),
                                       simple.icon->sprite == row->Reward()->GetIcon() ? "" : " without its icon"));
        }
        return rows;
    }

    /// The icons in flight, where they are, how large and how clear.
    std::vector<std::string> Flights() const {
        std::vector<std::string> flights;
        for (SceneObject* child : canvas->Object().Children()) {
            const auto* flight = child->Find<OfflineRewardFlyingObject>();
            // Inactive objects are skipped, because a landed icon is switched off and kept for
            // reuse rather than removed.
            if (flight && child->IsActiveSelf()) {
                const Vector2 at = child->Rect().AnchorMin();
                flights.push_back(fmt::format("{:.2f},{:.2f} x{:.2f} a{:.2f}", at.x, at.y, child->LocalScale().x,
                                              flight->icon->color.a));
            }
        }
        return flights;
    }
};

TEST_F(OfflineRewardScreenUITest, TimesReadByTheirPartsOrAsTheClockWhenTheyHaveNone) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Parts that are zero are left out, so 1 day and 30 seconds reads "1d 30s". Days, hours and
    // minutes carry a trailing space and seconds do not. One day exactly, zero, fractions of a
    // second and negative spans fall back to the clock form.
    for (const auto& [span, text] : {
             Case{TimeSpan(1, 30, 0), "1h 30m "},
             Case{TimeSpan::FromDays(2) + TimeSpan(3, 0, 0), "2d 3h "},
             Case{TimeSpan(0, 2, 45), "2m 45s"},
             Case{TimeSpan::FromDays(1) + TimeSpan(0, 0, 30), "1d 30s"},
             Case{TimeSpan::FromDays(1), "1.00:00:00"},
             Case{TimeSpan::Zero(), "00:00:00"},
             Case{TimeSpan::FromMilliseconds(500), "00:00:00.5000000"},
             Case{-TimeSpan(0, 30, 0), "-00:30:00"},
         }) {
        EXPECT_EQ(OfflineRewardScreenUIManager::FormatTimeSpan(span), text);
    }
}

TEST_F(OfflineRewardScreenUITest, AFullAbsenceSaysWhatWasCutAndFillsTheWholeBar) {
    ComeBackAfter(TimeSpan::FromHours(5));
    OfflineRewardScreenUIManager& ui = OpenScreenWithUI();
    // Five hours away are paid as two, so the text names both. The trailing space of "5h " is
    // trimmed inside the tags but kept in the label and the popup.
    EXPECT_EQ(ui.infoText->text,
              "You were offline for <color=#E8A317>5h</color>, but only received offline earnings for "
              "<color=#E8A317>2h</color>");
    EXPECT_THAT(Rows(ui), ElementsAre("12 Coins", "4 Stars"));
    EXPECT_EQ(ui.maxText->text, "Max 2h ");

    EXPECT_FALSE(ui.fillPopup->IsActiveSelf());
    StepSeconds(kFillSeconds / 2);
    // The fill takes 0.5 seconds on a straight curve, so one frame is about 0.03 of the bar; the
    // tolerance leaves room for that.
    EXPECT_NEAR(ui.fillBar->Rect().AnchorMax().x, 0.5f, 0.05f);
    EXPECT_EQ(ui.fillBar->Rect().AnchorMax().y, 1);
    // The extra frame carries the fill past its end, which is also when the popup appears.
    StepSeconds(kFillSeconds / 2 + kFrameTime);
    EXPECT_EQ(ui.fillBar->Rect().AnchorMax().x, 1);
    EXPECT_TRUE(ui.fillPopup->IsActiveSelf());
    EXPECT_EQ(ui.fillPopupText->text, "2h ") << "the longest time paid, not the time away";
}

TEST_F(OfflineRewardScreenUITest, AClaimPaysSendsEachRowsIconFlyingAndHidesTheScreen) {
    ComeBackAfter(TimeSpan::FromHours(5));
    OfflineRewardScreenUIManager& ui = OpenScreenWithUI();

    // Paying, hiding and launching the icons all happen within the click, as the checks that
    // follow run before any frame.
    ui.claimButton->onClick.Raise();
    EXPECT_EQ(Coins(), 12);
    EXPECT_EQ(Stars(), 4);
    EXPECT_FALSE(IsShown(*ui.rewardScreen));
    EXPECT_THAT(Flights(), ElementsAre("0.50,0.50 x1.00 a1.00", "0.50,0.50 x1.00 a1.00"));
    StepSeconds(kFlightSeconds / 2);
    // The icons set out from the middle, (0.5, 0.5), toward the corner (1, 1), so half the time
    // puts them at 0.75.
    EXPECT_THAT(Flights(), ElementsAre("0.75,0.75 x0.75 a0.50", "0.75,0.75 x0.75 a0.50"));
    StepSeconds(kFlightSeconds / 2 + kFrameTime);
    EXPECT_THAT(Flights(), IsEmpty()) << "back in their pool";

    // Shows the panel directly, past the screen and its spent offer, so the button can be pressed
    // a second time.
    ui.rewardScreen->Object().Get<OfflineRewardPanel>().Show();
    ui.claimButton->onClick.Raise();
    EXPECT_EQ(Coins(), 12) << "paid once";
}

TEST_F(OfflineRewardScreenUITest, AnIconFliesOnTopOfItsParentAndCallsBackOnceWhenItLands) {
    // Gives the canvas an earlier child, so that being last among the children means something.
    canvas->Object().AddChild("Beneath");
    int landings = 0;
    OfflineRewardFlyingObject& flight = FlyerTemplate().Create(
        canvas->Object(), SpriteLibrary::Shared().Get("ui/icons/coin"), {0, 0}, {1, 0.5f}, [&] { ++landings; });
    EXPECT_EQ(canvas->Object().Children().back(), &flight.Object()) << "drawn over what was there";
    EXPECT_EQ(flight.icon->sprite, SpriteLibrary::Shared().Get("ui/icons/coin"));

    StepSeconds(kFlightSeconds / 2);
    EXPECT_THAT(Flights(), ElementsAre("0.50,0.25 x0.75 a0.50"));
    EXPECT_EQ(landings, 0);
    StepSeconds(kFlightSeconds / 2 + kFrameTime);
    EXPECT_EQ(landings, 1);
    EXPECT_THAT(Flights(), IsEmpty());
    // Waits a full flight longer to show that the icon, now back in its pool, doesn't call again.
    StepSeconds(kFlightSeconds);
    EXPECT_EQ(landings, 1);
}

TEST_F(OfflineRewardScreenUITest, APartAbsenceListsOnlyTheRewardsItEarns) {
    ComeBackAfter(TimeSpan::FromMinutes(30));
    OfflineRewardScreenUIManager& ui = OpenScreenWithUI();
    ui.useCustomColorForDuration = false;
    // The text was already written when the screen showed, so the colour setting takes effect only
    // when the text is made again.
    ui.SetInfoText();
    EXPECT_EQ(ui.infoText->text, "You have been offline for 30m and have received earnings");
    // Thirty minutes are a ratio of 0.25: 12 * 0.25 = 3 coins, while the star curve is still at 0,
    // so stars get neither a row nor an icon.
    EXPECT_THAT(Rows(ui), ElementsAre("3 Coins"));

    StepSeconds(kFillSeconds + kFrameTime);
    EXPECT_NEAR(ui.fillBar->Rect().AnchorMax().x, 0.25f, 1e-4f);
    // Below the longest time the popup names the time away itself.
    EXPECT_EQ(ui.fillPopupText->text, "30m ");

    ui.claimButton->onClick.Raise();
    EXPECT_EQ(Flights().size(), 1) << "none for the stars, which earned nothing";
    EXPECT_EQ(Stars(), 0);
}

}  // namespace
