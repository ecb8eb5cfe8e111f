/*
 * Builds a four-tab navigation bar and checks selection, tab widths, the moving indicator and the
 * link to a screen. Taps go through the UI like a player's, and each selection change is recorded
 * in changes. The selected tab and its screen drive each other, so tests start from either side
 * and check that the other one follows.
 */
#include "framework/navigation/NavigationBar.hpp"
#include "framework/navigation/NavigationBarButton.hpp"
#include "framework/navigation/NavigationBarButtonImpl.hpp"
#include "framework/navigation/NavigationBarUI.hpp"
#include "platform/ui/Button.hpp"
#include "support/UiTest.hpp"

using namespace DrelkAssets::NavigationBar;
using DrelkAssets::UiScreenSystem::UiScreen;
using testing::ElementsAre;

namespace {

/// Four tabs along the bottom of the screen: two plain ones, one with a screen and one with a toast.
class NavigationBarTest : public UiTest {
protected:
    NavigationBarTest() {
        // The screen has to exist before the bar is built, because the third tab refers to it.
        screen = Spawn<UiScreen>([](UiScreen& made) {
            made.content = made.Object().AddChild("Content");
            made.content->SetActive(false);
        });
        SceneObject::Build("Bar", &canvas->Object(), [this](SceneObject& root) { BuildBar(root); });
        // The bar starts up before the recorder is attached, so changes holds nothing from its
        // initial selection.
        StepFrames();
        bar->SelectedButtonIndexChanged.AddStatic([this](int index, bool) { changes.push_back(index); });
    }

    // The tabs are added first so that Child(2) and Child(3) are tabs. Adding the indicator before
    // them would shift these indices.
    void BuildBar(SceneObject& root) {
        root.Rect().Stretch();
        bar = root.Add<NavigationBar>();
        for (int i = 0; i < 4; ++i) {
            SceneObject& tab = AddBox(root, {}, {0, 200});
            tab.Add<Button>();
            tab.Add<NavigationBarButton>();
        }
        root.Child(2).Add<NavigationBarButtonImpl_UIScreen>().uiScreen = screen;
        root.Child(3).Add<NavigationBarButtonImpl_Toast>();
        auto& widths = root.Add<NavigationBarUI_WidthChanger>();
        widths.animationDuration = 0.2f;
        widths.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
        indicator = root.AddChild("Indicator");
        auto& slider = root.Add<NavigationBarUI_MovingIndicator>();
        slider.indicator = indicator;
        slider.animationCurve = widths.animationCurve;
    }

    // Looks up the tab's position at the time of the tap, since tabs move when the widths change.
    void TapTab(int index) { Tap(bar->Buttons()[index]->Object().Position()); }

    Ref<NavigationBar> bar;
    Ref<UiScreen> screen;
    Ref<SceneObject> indicator;
    std::vector<int> changes;
};

}  // namespace

TEST_F(NavigationBarTest, ATapSelectsAndWidensItsTabOnce) {
    // Four equal tabs take a quarter each, so the second spans 0.25 to 0.5.
    EXPECT_EQ(bar->Buttons()[1]->HorizontalAnchor(), Vector2(0.25f, 0.5f));
    TapTab(1);
    TapTab(1);
    TapTab(3);
    // Longer than the 0.2 second animation, so the final widths are measured.
    StepSeconds(0.3f);
    // The second tap on the same tab changes nothing, and the toast tab reacts without becoming
    // selected.
    EXPECT_THAT(changes, ElementsAre(1));
    const Vector2 ends = bar->Buttons()[1]->HorizontalAnchor();
    // The selected tab grows to 0.25 * 1.1 = 0.275 and the other three share the remaining 0.725,
    // about 0.2417 each. The second tab therefore starts where the first ends, at 0.2417.
    EXPECT_NEAR(ends.x, 0.2417f, 0.001f);
    EXPECT_NEAR(ends.y - ends.x, 0.275f, 0.001f);
    EXPECT_NEAR(indicator->Rect().AnchorMax().x, ends.y, 0.001f);
}

TEST_F(NavigationBarTest, ItFollowsAScreenThatOpensAndClosesByOtherRoutes) {
    screen->Show();
    EXPECT_EQ(bar->SelectedButtonIndex(), 2);
    TapTab(0);
    EXPECT_FALSE(screen->IsShown());
    TapTab(2);
    screen->Hide();
    // Showing the screen selects 2, tapping 0 hides it, tapping 2 selects it again, and hiding the
    // screen directly leaves no tab selected, which is -1.
    EXPECT_THAT(changes, ElementsAre(2, 0, 2, -1));
}

TEST_F(NavigationBarTest, ASelectedToastTabFallsBackToTheDefault) {
    bar->defaultButtonIndex = 1;
    bar->SetSelectedButtonIndex(3);
    // Index 3 is never reported; listeners hear the default index instead.
    EXPECT_THAT(changes, ElementsAre(1, 1));
}
