/*
 * Builds the welcome-back panel and the background reminder around one shared reward asset, so
 * both work from the same time limits. BuildPanel puts the panel, screen and UI manager components
 * on one root, then hands the manager the parts it drives: texts, time bar, claim button, and two
 * templates, one for a reward's card and one for its flying icon. The amounts come from
 * calculators, which are defined before the rewards that refer to them. References between
 * components are filled in inside the build callbacks, before the finished object is returned.
 */
#include "content/sample/SampleOffline.hpp"

#include "content/theme/Widgets.hpp"
#include "framework/notifications/NotificationManager.hpp"
#include "framework/text/RTLScaleReverser.hpp"
#include "kit/inventory/InventoryStoring.hpp"
#include "kit/offline/NotificationScheduler_OfflineReward.hpp"
#include "kit/offline/OfflineReward.hpp"
#include "kit/offline/OfflineRewardDisplayer.hpp"
#include "kit/offline/OfflineRewardFlyingObject.hpp"
#include "kit/offline/OfflineRewardScreen.hpp"
#include "kit/offline/OfflineRewardScreenUIManager.hpp"
#include "kit/panels/Panels.hpp"
#include "platform/render/SpriteLibrary.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Localization.hpp"

using namespace Widgets;
using namespace Kit;

namespace SampleOffline {
namespace {

// The parts below are placed from the panel's top or bottom edge, so its height sets the room
// between the two groups. At 1180 the lowest text, at -870, is 310 above the bottom edge and the
// claim button 170; a shorter panel pushes them together.
constexpr Vector2 kPanelSize{900, 1180};
constexpr Vector2 kRowSize{230, 250};
constexpr float kRowIcon = 150;
constexpr float kFlyingIcon = 140;
constexpr float kFillSeconds = 1.2f;
constexpr float kFlightSeconds = 0.9f;

/// One reward: its icon on a card, and its amount beneath.
void BuildRewardRow(SceneObject& root) {
    root.Rect().SetSize(kRowSize);
    AttachImage(root, "ui/card");
    auto& row = root.Add<OfflineRewardDisplayer_Simple>();
    row.icon = AddImage(root, "", Middle(0, 30, kRowIcon));
    row.countText = AddText(root, "Count", "", Bottom(0, 48, kRowSize.x - 40, 70), TextStyles::kHeading);
}

// The builder adds the simple kind of displayer, but the template is handed out as the base type,
// so another kind of card can take its place without a change to the callers.
OfflineRewardDisplayer& RewardRowTemplate() {
    return DefineTemplate<OfflineRewardDisplayer>("SampleOfflineRewardRow", BuildRewardRow);
}

/// A prize that swells as it takes off, then shrinks and fades as it reaches the corner.
void BuildFlyingIcon(SceneObject& root) {
    root.Rect().SetSize({kFlyingIcon, kFlyingIcon});
    auto& flight = root.Add<OfflineRewardFlyingObject>();
    flight.icon = AttachImage(root, "");
    flight.icon->preserveAspect = true;
    // The icons fly over other controls, so they must not catch the clicks meant for what lies
    // beneath.
    flight.icon->raycastTarget = false;
    flight.initialPoolSize = 2;
    flight.duration = kFlightSeconds;
    flight.flyCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The curves run over the flight's 0.9 seconds: the icon is largest about 0.23 s in, stays
    // opaque until about 0.68 s and is gone at the end.
    flight.scaleCurve = AnimationCurve::Smooth({{0, 1}, {0.25f, 1.35f}, {1, 0.6f}});
    flight.alphaCurve = AnimationCurve::Polyline({{0, 1}, {0.75f, 1}, {1, 0}});
}

OfflineRewardFlyingObject& FlyingIconTemplate() {
    return DefineTemplate<OfflineRewardFlyingObject>("SampleOfflineFlyingIcon", BuildFlyingIcon);
}

// Defines one payout under its own asset name. `item` has to be the name by which the inventory
// knows the thing, hence kCoin and kOrange. The settings are captured by reference, so they are
// good only while this call lasts.
OfflineReward& InventoryReward(std::string name, const char* item, std::string_view icon,
                               OfflineRewardCalculator& calculator,
                               TamskAssets::Inventory::ScriptableInventory& inventory) {
    return Assets::Define<OfflineReward_TamskInventory>(name, [&](OfflineReward_TamskInventory& reward) {
        reward.itemName = item;
        reward.icon = SpriteLibrary::Shared().Get(icon);
        reward.calculator = calculator;
        reward.targetInventory = inventory;
    });
}

/// The bar that fills up to the share of the paid time, with the time counted above it and the most beneath.
void AddTimeBar(SceneObject& panel, OfflineRewardScreenUIManager& ui) {
    constexpr float kBarY = -790;
    Image& filling = AddProgressBar(panel, "TimeAway", Top(0, kBarY, 700, 64), Hue::Orange);
    // The screen draws the bar's right edge to the share; it is mirrored so as to fill from the right in Persian.
    filling.fillAmount = 1;
    filling.fillDirection = FillDirection::LeftToRight;
    // The reverser goes on the track, not on the filling, so the bar flips as a whole. The texts
    // are children of the panel instead, which keeps them from being mirrored.
    SceneObject& track = *filling.Object().Parent();
    track.Add<RTLScaleReverser>();
    ui.fillBar = filling.Object();

    Text& counted = AddTimer(panel, Top(0, kBarY + 100, 300, 80));
    // The popup is the timer widget as a whole, while the text set next is just the part that
    // shows the time.
    ui.fillPopup = WholeOf(counted);
    ui.fillPopupText = counted;
    ui.maxText = AddText(panel, "Max", "", Top(0, kBarY - 80, 700, 56), TextStyles::kNote);
    ui.fillDuration = kFillSeconds;
    ui.fillCurve = AnimationCurve::EaseOut(0, 0, 1, 1);
}

void BuildPanel(SceneObject& root, TamskAssets::Inventory::ScriptableInventory& inventory) {
    root.Rect().Stretch();
    const Dialog dialog = AddDialog(root, "Sample/Offline/Title", kPanelSize, {.hasClose = false});
    // The content starts hidden and the components sit on the root, which stays active, so they
    // can run and open it.
    dialog.content.SetActive(false);

    auto& panel = root.Add<OfflineRewardPanel>();
    panel.content = dialog.content;
    auto& screen = root.Add<OfflineRewardScreen>();
    screen.rewardData = SampleOfflineRewards(inventory);
    root.Add<OfflineRewardScreenImpl_GameUIPanel>();

    auto& ui = root.Add<OfflineRewardScreenUIManager>();
    Text& info = AddText(dialog.panel, "Info", "", Top(0, -240, 760, 170), TextStyles::kBody);
    info.format.wrap = true;
    // Read once, while the panel is being built.
    info.isRightToLeft = Localization::IsRightToLeft();
    ui.infoText = info;
    ui.useCustomColorForDuration = true;
    ui.durationColor = Theme::kCobalt;

    AddRays(dialog.panel, Top(0, -480, 620, 380));
    // Two cards of 230 take 460 of the row's 760. A third would leave 70 for all the gaps, and a
    // fourth would not fit.
    ui.rewardDisplayerParent = AddRow(dialog.panel, "Rewards", Top(0, -480, 760, kRowSize.y), 40);
    ui.rewardDisplayerTemplate = RewardRowTemplate();
    AddTimeBar(dialog.panel, ui);
    ui.flyingObjectTemplate = FlyingIconTemplate();
    ui.claimButton = AddButton(dialog.panel, "ClaimOfflineReward", "Common/Claim", Bottom(0, 170, 480, 160));
}

}  // namespace

OfflineRewardData& SampleOfflineRewards(TamskAssets::Inventory::ScriptableInventory& inventory) {
    return Assets::Define<OfflineRewardData>("SampleOfflineRewards", [&](OfflineRewardData& data) {
        // Coins grow evenly to 120 at 120 minutes, which makes one a minute: an hour away is half
        // the time and earns 60.
        auto& coins = Assets::Define<OfflineRewardCalculator_Linear>(
            "SampleOfflineCoinCount", [](OfflineRewardCalculator_Linear& count) { count.maxCount = 120; });
        auto& oranges = Assets::Define<OfflineRewardCalculator_Curve>(
            "SampleOfflineOrangeCount", [](OfflineRewardCalculator_Curve& count) {
                count.maxCount = 12;
                // The ease-in curve starts slowly, so an hour away earns fewer than half of the 12
                // oranges and the second hour brings the rest.
                count.curve = AnimationCurve::EaseIn(0, 0, 1, 1);
            });
        data.rewards = {InventoryReward("SampleOfflineCoins", kCoin, "ui/icons/coin", coins, inventory),
                        InventoryReward("SampleOfflineOranges", kOrange, "ui/icons/orange", oranges, inventory)};
        // Both limits are in minutes. The shortest paid absence is 15 / 120, an eighth of the bar.
        data.minDuration = 15;
        data.maxDuration = 120;
    });
}

OfflineRewardScreen& AddOfflineRewardPanel(SceneObject& canvas,
                                           TamskAssets::Inventory::ScriptableInventory& inventory) {
    return SceneObject::Build("OfflineReward", &canvas, [&](SceneObject& root) { BuildPanel(root, inventory); })
        .Get<OfflineRewardScreen>();
}

void AddOfflineRewardReminder(SceneObject& parent, TamskAssets::Inventory::ScriptableInventory& inventory) {
    SceneObject::Build("Notifications", &parent, [&](SceneObject& holder) {
        holder.Add<DrelkAssets::Notification::NotificationManager>();
        // This is the same asset that the panel pays from, so a change to the limits reaches the
        // reminder too. The manager is added first, on the same object.
        holder.Add<NotificationScheduler_OfflineReward>().rewardData = SampleOfflineRewards(inventory);
    });
}

}  // namespace SampleOffline
