/*
 * Checks how panels open and close, how the open ones are counted, and what may trigger them.
 * Showing a full panel raises a shared count and hiding it lowers the count; the manager announces
 * just the step from none to one and the step back to none. The fixture writes those announcements
 * into `news`, while each test builds its panels with content that starts hidden. The later tests
 * reach panels through a game start event, a panel event and a settings button, and check that a
 * blocker keeps taps from what lies beneath it.
 */
#include "kit/events/GameEventsManager.hpp"
#include "kit/events/GameStartEvent.hpp"
#include "kit/events/PanelEvent.hpp"
#include "kit/panels/PanelTools.hpp"
#include "kit/panels/Panels.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PointerCatcher.hpp"
#include "support/UiTest.hpp"

namespace {

using namespace Kit;
using testing::ElementsAre;

/// A popup, which never counts among the open panels.
class Toast final : public GameUIPanel {
public:
    bool IsPopup() const override { return true; }

protected:
    void OnShow() override {}
    void OnHide() override {}
};

class PanelsTest : public GameTest {
protected:
    PanelsTest() {
        GameUIPanelsManager::OnAnyPanelShow.AddStatic([this] { news.push_back("any shows"); });
        GameUIPanelsManager::OnAllPanelsHide.AddStatic([this] { news.push_back("all hidden"); });
    }

    // The listeners hold a pointer to this fixture and are tied to no scene object, so they must
    // be removed while `news` still exists.
    ~PanelsTest() override {
        // The panels still open go when the run ends, after this.
        GameUIPanelsManager::OnAnyPanelShow.Clear();
        GameUIPanelsManager::OnAllPanelsHide.Clear();
    }

    /// A panel on an object of its own, with content that it shows and hides.
    template <class Panel>
    Panel& AddPanel() {
        // The panel's own object stays active and only the content is switched, since a panel on
        // an inactive object ignores Show and Hide.
        return Spawn<Panel>([](Panel& panel) {
            SceneObject& content = SceneObject::Build("Content", &panel.Object(), [](SceneObject&) {});
            content.SetActive(false);
            panel.content = content;
        });
    }

    std::vector<std::string> news;
};

TEST_F(PanelsTest, CountsTheOpenFullPanelsAndTellsOfTheFirstAndTheLast) {
    auto& shop = AddPanel<ShoppingPanel>();
    auto& upgrades = AddPanel<UpgradePanel>();
    auto& toast = AddPanel<Toast>();
    std::vector<std::string> seen;
    // These record the order within a change: the content is already shown when a panel reports
    // opening and not yet hidden when it reports closing. A "?" would mark the wrong order.
    shop.OpenedEvent.Add(shop, [&] { seen.push_back(shop.content->IsActiveSelf() ? "opened, content shown" : "?"); });
    shop.ClosedEvent.Add(shop,
                         [&] { seen.push_back(shop.content->IsActiveSelf() ? "closed, content still shown" : "?"); });

    shop.Show();
    shop.Show();  // already open
    upgrades.Show();
    toast.Show();
    // Shop and upgrades make 2; the repeated Show is ignored and the toast, being a popup, is left
    // out. Counting either would keep the total from returning to 0 later.
    EXPECT_EQ(*GameUIPanelsManager::activePanels, 2);
    EXPECT_TRUE(GameUIPanelsManager::IsAnyPanelActive());
    EXPECT_THAT(news, ElementsAre("any shows"));

    toast.Hide();
    shop.Hide();
    EXPECT_FALSE(shop.content->IsActiveSelf());
    // Upgrades is still open, so closing the shop takes the count from 2 to 1 and nothing is
    // announced.
    EXPECT_THAT(news, ElementsAre("any shows"));
    upgrades.Hide();
    upgrades.Hide();  // already closed
    EXPECT_THAT(news, ElementsAre("any shows", "all hidden"));
    EXPECT_EQ(*GameUIPanelsManager::activePanels, 0);
    EXPECT_THAT(seen, ElementsAre("opened, content shown", "closed, content still shown"));
}

TEST_F(PanelsTest, APanelOnAnInactiveObjectNeitherOpensNorCloses) {
    auto& shop = AddPanel<ShoppingPanel>();
    shop.Object().SetActive(false);
    shop.Show();
    EXPECT_FALSE(shop.IsActive);
    EXPECT_EQ(*GameUIPanelsManager::activePanels, 0);

    shop.Object().SetActive(true);
    shop.Show();
    // Switched off while open: Hide then does nothing, so the panel stays marked as active and
    // keeps its place in the count.
    shop.Object().SetActive(false);
    shop.Hide();
    EXPECT_TRUE(shop.IsActive);
    EXPECT_EQ(*GameUIPanelsManager::activePanels, 1);
}

TEST_F(PanelsTest, APanelDestroyedWhileOpenNoLongerCounts) {
    auto& shop = AddPanel<ShoppingPanel>();
    ShoppingPanel::ShowPanel();
    EXPECT_TRUE(shop.IsActive);
    // Destruction has to lower the count itself, as no Hide comes first; otherwise the manager
    // would go on reporting an open panel.
    shop.Object().DestroyImmediately();
    EXPECT_EQ(*GameUIPanelsManager::activePanels, 0);
    EXPECT_THAT(news, ElementsAre("any shows", "all hidden"));
    EXPECT_FALSE(ShoppingPanel::Instance);
    ShoppingPanel::ShowPanel();  // none lives: nothing happens
    UpgradePanel::HidePanel();
}

TEST_F(PanelsTest, ANewRunStartsWithNoPanelOpenAndNobodyHearingOfPanels) {
    AddPanel<ShoppingPanel>().Show();
    Restart();
    EXPECT_EQ(*GameUIPanelsManager::activePanels, 0);
    EXPECT_FALSE(ShoppingPanel::Instance);

    // Drops what the first run reported, so anything found below would come from a listener that
    // outlived the restart.
    news.clear();
    AddPanel<UpgradePanel>().Show();
    EXPECT_EQ(*GameUIPanelsManager::activePanels, 1);
    // The count works again in the new run, but the fixture's listeners were removed with the old
    // one and are not added again.
    EXPECT_TRUE(news.empty());
}

TEST_F(PanelsTest, TheStartPanelStartsTheGameWhichOpensThePlayPanel) {
    auto& start = Assets::Create<GameStartEvent>();
    Spawn<GameEventsManager>([&](GameEventsManager& manager) { manager.gameStartEvent = start; });
    auto& startPanel = AddPanel<StartPanel>();
    auto& playPanel = AddPanel<GamePlayPanel>();
    StepFrames();  // the play panel listens from its start
    startPanel.Show();

    // The tap closes the start panel and raises the game start event, which the play panel answers
    // by opening; neither panel refers to the other here.
    startPanel.TapToStart();
    EXPECT_FALSE(startPanel.IsActive);
    EXPECT_TRUE(playPanel.IsActive);
    EXPECT_TRUE(playPanel.content->IsActiveSelf());
    EXPECT_TRUE(GameStartEvent::IsActive());
}

TEST_F(PanelsTest, APanelEventOpensThePanelOfItsConnectorWhileTheConnectorIsEnabled) {
    auto& event = Assets::Create<PanelEvent>();
    auto& shop = AddPanel<ShoppingPanel>();
    auto& connector = shop.Object().Add<UIPanelEventConnector>();
    connector.panelEvent = event;
    connector.SetEnabled(false);  // it was enabled as it was added, before it had its event
    // The connector takes up its event when it is enabled, so switching it off and on makes it
    // listen to the event assigned above.
    connector.SetEnabled(true);
    event.Show();
    EXPECT_TRUE(shop.IsActive);
    event.Hide();
    EXPECT_FALSE(shop.IsActive);

    connector.SetEnabled(false);
    // A disabled connector no longer listens, so the shop stays closed.
    event.Show();
    EXPECT_FALSE(shop.IsActive);
}

TEST_F(PanelsTest, ABlockerSwitchesItsPointerCatcherAndASettingButtonItsContent) {
    auto& blocker = Spawn<UiBlocker>([](UiBlocker& blocker) {
        blocker.Object().Add<PointerCatcher>();
        blocker.enabledByDefault = true;
    });
    EXPECT_TRUE(blocker.IsEnabled());
    blocker.Disable();
    EXPECT_FALSE(blocker.Object().Get<PointerCatcher>().IsEnabled());
    // Without a PointerCatcher there is nothing to switch, so the blocker reports itself as off
    // even when it is meant to start enabled.
    EXPECT_FALSE(Spawn<UiBlocker>([](UiBlocker& bare) { bare.enabledByDefault = true; }).IsEnabled());

    auto& button = Spawn<SettingBtn>(
        [](SettingBtn& button) { button.content = SceneObject::Build("Menu", &button.Object(), [](SceneObject&) {}); });
    // The button hides its content on start, so a frame has to pass before clicks can be checked;
    // after that each click flips the content.
    StepFrames();
    EXPECT_FALSE(button.content->IsActiveSelf());
    button.OnClick();
    EXPECT_TRUE(button.content->IsActiveSelf());
    button.OnClick();
    EXPECT_FALSE(button.content->IsActiveSelf());
}

class UiBlockerTest : public UiTest {};

TEST_F(UiBlockerTest, AnEnabledBlockerKeepsTapsFromTheButtonBelow) {
    int clicks = 0;
    AddBox({0, 0}, {400, 400}).Add<Button>().onClick.AddStatic([&] { ++clicks; });
    // Added after the button and covering the same spot, so the wall is the first to meet a tap
    // there.
    SceneObject& wall = canvas->Object().AddChild("Wall");
    wall.Rect().Place(Anchor::kBottomLeft, {200, 200}, {400, 400});
    wall.Add<PointerCatcher>();
    auto& blocker = wall.Add<UiBlocker>();  // off by default

    // The catcher is in place, but the blocker starts off and keeps it off, so this tap reaches
    // the button.
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    blocker.Enable();
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    blocker.Disable();
    Tap({100, 100});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
