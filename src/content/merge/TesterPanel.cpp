/*
 * Builds a dialog of test controls on a canvas of its own, hidden at first. The helpers lay out
 * the widgets and hand them, with shared holders such as the wallet and the daily rewards, to
 * tester components that act on them; three buttons call the home event holder directly instead.
 * `AddTesterPanel` runs it all: the level jumper comes first, because the last section needs it,
 * then the canvas, the dialog with its sections from top to bottom, and the toggle.
 */
#include "content/merge/TesterPanel.hpp"

#include "content/home/DailyReward.hpp"
#include "content/home/HomeScreens.hpp"
#include "content/liveops/CarpetRace.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/theme/Widgets.hpp"
#include "home/daily/DailyRewardHolderScriptable.hpp"
#include "home/hud/HUDButton_Chest.hpp"
#include "home/hud/HUDButton_Play.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/tester/MergeSceneHelper_LevelJumper.hpp"
#include "merge/tester/MergeTester.hpp"
#include "merge/tester/MergeTester_ItemCreate.hpp"
#include "merge/tester/MergeTester_Others.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/profile/ProfileScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

#include <string>

using namespace Widgets;

namespace {

// Shared by the sample template, the cells of the chain grid and the height of the level row, so
// that a sample fits wherever it is put.
constexpr float kSampleSize = 130;

// `amount` is only what the button shows. The tester component is not told it, so changing "+50"
// here does not change what a press gives.
Button& AddAmountButton(SceneObject& grid, const char* name, const char* icon, const char* amount,
                        Hue hue = Hue::Green) {
    Button& button = AddButtonWithIcon(grid, name, icon, "", Sized(210, 100), hue);
    LabelOf(button).SetText(amount);
    return button;
}

void AddResourceButtons(SceneObject& panel, const HomeScreens& screens) {
    // Four buttons fill a row (4 * 210 + 3 * 12 = 876 of 890) and two rows fill the height (212 of
    // 215), so a ninth button would not fit. The order of the calls below puts the small amounts
    // in the first row and the big ones under them.
    SceneObject& grid = AddGrid(panel, "Resources", Top(0, -230, 890, 215), {210, 100}, 12);
    auto& tester = grid.Add<MergeTester_AddResource>();
    tester._hudButtonChest = screens.chestButton;
    tester.resourceHolder = Wallet();
    tester.heartCalculator = Hearts();
    tester.buttonAddGem_small = AddAmountButton(grid, "TestFewGems", "ui/icons/gem", "+50");
    tester.buttonAddCoin_small = AddAmountButton(grid, "TestFewCoins", "ui/icons/coin", "+50");
    tester.buttonAddChest_small = AddAmountButton(grid, "TestOneChest", "ui/icons/chest", "+1");
    tester.buttonAddHeart = AddAmountButton(grid, "TestAddHeart", "ui/icons/heart", "+1");
    tester.buttonAddGem_big = AddAmountButton(grid, "TestManyGems", "ui/icons/gem", "+500");
    tester.buttonAddCoin_big = AddAmountButton(grid, "TestManyCoins", "ui/icons/coin", "+500");
    tester.buttonAddChest_big = AddAmountButton(grid, "TestManyChests", "ui/icons/chest", "+5");
    tester.buttonRemoveHeart = AddAmountButton(grid, "TestRemoveHeart", "ui/icons/heart", "-1", Hue::Red);
}

void BuildSample(SceneObject& root) {
    Sized(kSampleSize).ApplyTo(root);
    auto& sample = root.Add<MergeTester_ItemCreateButtonSample>();
    sample.actionButton = AttachPictureButton(root, "merge/map/lawn_light");
    SceneObject& face = FaceOf(*sample.actionButton).Object();
    sample.borderSelection = AddImage(face, "merge/board/selection", Fill(-8)).Object();
    sample.iconImage = AddImage(face, "", Fill(6));
    sample.levelText = AddText(face, "Level", "", BottomRight(-24, 26, 44), TextStyles::kLight.Sized(34));
}

// Only the empty containers are made here; the tester gets them together with the template for the
// samples. The chain grid has room for six samples across (840 of 860) and three down (414 of
// 420).
void AddItemButtons(SceneObject& panel) {
    auto& tester = AddGroup(panel, "Items").Add<MergeTester_ItemCreate>();
    tester.itemHolder = MergeCatalogue();
    tester.samplePref = DefineTemplate<MergeTester_ItemCreateButtonSample>("TestItem", BuildSample);
    tester.sampleParent = AddGrid(tester.Object(), "Chains", Top(0, -580, 860, 420), Vector2(kSampleSize), 12);
    tester.titleLevelSelection =
        AddText(tester.Object(), "Chain", "", Top(0, -830, 800, 70), TextStyles::kHeading.Sized(46));
    tester.levelSelectionParent = AddRow(tester.Object(), "Levels", Top(0, -935, 860, kSampleSize), 12);
}

// Two columns of five take 872 of 890 across and 438 of 440 down. The ten buttons below use every
// place, so another one needs a higher grid.
void AddOtherButtons(SceneObject& panel, MergeSceneHelper_LevelJumper& jumper) {
    constexpr Vector2 kButtonSize{430, 78};
    SceneObject& grid = AddGrid(panel, "Others", Top(0, -1245, 890, 440), kButtonSize, 12);
    // One name gives both the object's name and the caption's term: "Log" makes "TestLog" and
    // "Merge/Tester/Log". A new button therefore needs a term to match.
    const auto add = [&](const std::string& name, Hue hue = Hue::Blue) -> Button& {
        return AddButton(grid, "Test" + name, "Merge/Tester/" + name, Sized(kButtonSize.x, kButtonSize.y), hue);
    };
    auto& tester = grid.Add<MergeTester_Others>();
    tester.levelJumper = jumper;
    tester.levelIncreaseButton = add("NextLevel");
    tester.logButton = add("Log");
    tester.logButtonImage = FaceOf(*tester.logButton);
    // Grey is at 0 and green at 1. Nothing but the position tells the tester which is which, so
    // the order must stay.
    tester.buttonSprites = {Sprite::Named(HuedSprite("button", Hue::Grey)),
                            Sprite::Named(HuedSprite("button", Hue::Green))};
    tester.dailyRewardHolder = DailyRewards();
    tester.rewaindDailyRewardButton = add("DailyRewind");
    tester.IncreaseDailyRewardClaimCountButton = add("DailyAdvance");
    tester.liveOpsSo_HyperRush = CarpetRace();
    tester.hyperRushReduceActiveTimeButton = add("RaceShorten");
    tester.hyperRushNextDayButton = add("RaceNextDay");
    // These three have no field in the tester; each click goes straight to the event holder.
    add("Shop").onClick.Add(HomeEvents(), &MergeEventHolderSciptable::ButtonShopPurchase);
    add("PowerupBuy").onClick.Add(HomeEvents(), &MergeEventHolderSciptable::OpenPowerupBuy);
    add("RateUs").onClick.Add(HomeEvents(), &MergeEventHolderSciptable::OpenRateUs);
    tester.resetButton = add("Reset", Hue::Red);
}

// The jumper gets a scene object of its own, outside the panel's canvas, so hiding the panel does
// not switch it off.
MergeSceneHelper_LevelJumper& AddLevelJumper(Scene& scene, const HomeScreens& screens) {
    auto& jumper = scene.Add("LevelJumper").Add<MergeSceneHelper_LevelJumper>();
    jumper.remoteSmallData = RemoteSmallData();
    jumper.playMatch3HolderSo = LevelHolder();
    jumper.levelList = Levels();
    jumper.menuPlay = screens.playMenu;
    jumper.hudButtonPlay = screens.playButton;
    jumper.eventHolder = HomeEvents();
    return jumper;
}

}  // namespace

void AddTesterPanel(Scene& scene, const HomeScreens& screens) {
    MergeSceneHelper_LevelJumper& jumper = AddLevelJumper(scene, screens);
    Canvas& canvas = AddScreenCanvas(scene, "Tester", CanvasOrder::kTester);
    // The tester sits on the canvas's object rather than on the dialog, so it stays active while
    // the dialog is hidden.
    auto& tester = canvas.Object().Add<MergeTester>();
    tester._canvas = canvas;
    tester.layerHolder = HomeLayers();
    tester.eventHolder = HomeEvents();
    tester.remoteSmallData = RemoteSmallData();
    tester.profileSo = PlayerProfile();
    tester.playerDataHolderSo = PlayerRecord();

    const Dialog dialog =
        AddDialog(canvas.Object(), "Merge/Tester/Title", {1020, 1540}, {.hasClose = false, .hasArch = false});
    dialog.content.SetActive(false);
    tester.menuObject = dialog.content;
    // The sections are placed by fixed offsets from the panel's top to their middles: the
    // resources span about 122 to 338, the chains 370 to 790, and the other buttons 1025 to 1465
    // of 1540. Making one higher means moving those below it.
    AddResourceButtons(dialog.panel, screens);
    AddItemButtons(dialog.panel);
    AddOtherButtons(dialog.panel, jumper);
    // A child of the canvas and not of the dialog's content, or it would be hidden along with the
    // menu that it is there to bring up.
    tester.buttonActication =
        AddIconButton(canvas.Object(), "TesterToggle", "ui/icons/hammer", BottomRight(-84, 380, 120), Hue::Purple);
}
