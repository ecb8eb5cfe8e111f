/*
 * Builds the smaller menus of the home screen: chest, sale, rewarding, update, info panels, gift
 * and balloon. Chest and sale are built straight into the scene. The others are registered as
 * templates, either handed to a master component that is added here or returned to the caller.
 * Most share the notice layout of a picture, some words and a button, and AttachInfo does the same
 * service for the info panels. As elsewhere on the home screen, components receive their holders
 * and events by assignment after their visible parts exist.
 */
#include "content/home/SmallMenus.hpp"

#include "content/framework/Sounds.hpp"
#include "content/home/HomeParts.hpp"
#include "content/home/Hud.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/Economy.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/shop/ShopParts.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "home/hud/HUDButtonLayout.hpp"
#include "home/hud/HUDButton_Chest.hpp"
#include "home/hud/HUDButton_Menus.hpp"
#include "home/menus/InfoMenuEnum.hpp"
#include "home/menus/InfoMenuMaster.hpp"
#include "home/menus/MergeMenu_Balloon.hpp"
#include "home/menus/MergeMenu_Chest.hpp"
#include "home/menus/MergeMenu_Delete.hpp"
#include "home/menus/MergeMenu_Gift.hpp"
#include "home/menus/MergeMenu_Rewarding.hpp"
#include "home/menus/MergeMenu_Update.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "home/queue/MenuEnum.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "match3/engine/kinds/ContentKinds.hpp"
#include "match3/engine/magic-book/MagicBookData.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/scene/Templates.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "shop/balloons/OffSignDisplayer.hpp"
#include "shop/offers/ShopBundleOfferDisplayer.hpp"

#include <fmt/core.h>

using DrelkAssets::Audio::ScriptableAudio;
using GameplayEnums::Cells::ItemTypeEnum;

using namespace Widgets;

namespace {

// A picture, a few words and a button.
constexpr Vector2 kNoticeSize{880, 940};
// The three boxes belong together and are laid out for kNoticeSize. A dialog of another size may
// borrow one, but then has to arrange its other parts around it.
constexpr Box kPicture = Top(0, -310, 300);
constexpr Box kWords = Bottom(0, 360, 710, 170);
// Also the place of the OK button in the info panels and of the claim button in the gift menu, so
// moving it moves those too.
constexpr Box kAction = Bottom(0, 170, 460, 156);

// Stretches the root before the dialog is added, so callers needn't do it and can pass a plain
// child. The returned Dialog gives access to its panel, title, close button and content.
Dialog AddNotice(SceneObject& root, std::string_view title, DialogLook look = {}) {
    root.Rect().Stretch();
    return AddDialog(root, title, kNoticeSize, look);
}

// Doesn't use the dialog frame: it sets up its own shade, a stage of fixed size and the pop
// animation. The stage pops, while the shade lies outside it and covers the whole content. There
// is no close button, so claiming is the one way out offered here.
void BuildRewardingMenu(SceneObject& root) {
    root.Rect().Stretch();
    SceneObject& content = AddGroup(root, "Content");
    AddShade(content, Theme::kShade.WithAlpha(0.88f));
    SceneObject& stage = AddGroup(content, "Stage", Sized(1000, 1500));
    AttachPopAnimator(content, stage);
    AddRibbon(stage, "Rewarding/Title", Top(0, -90, 860, 190));

    // The chest rattles through the first second, and opens as the rewards come out.
    Image& chest = AddPrize(stage, "ui/icons/chest", Top(0, -420, 380));
    // The parts meet around one second. The shake starts at 0.3 and lasts 0.65, so it ends at
    // 0.95, when the chest is squashed to 0.8 and the sound plays. The open picture comes at 1.0,
    // on the way up to 1.2 at 1.05, and the chest is at rest by 1.3. Shift these times together.
    Animate(*chest.Object().Parent(), Clip()
                                          .On(chest)
                                          .RotateBy(Keys::After(0.3f, Keys::Shake(9, 0.65f, 7)))
                                          .Squash({{0.8f, 1}, {0.95f, 0.8f}, {1.05f, 1.2f}, {1.3f, 1}})
                                          .Sprites({{0, "ui/icons/chest"}, {1, "ui/icons/chest-open"}})
                                          .At(0.95f, Sound("reward/chest_open"), &ScriptableAudio::Play));

    auto& menu = AttachMenu<MergeMenu_Rewarding>(root, MenuEnum::Rewarding, content);
    menu.eventHolder = HomeEvents();
    menu.shopBundleOfferDisplayer = AddOfferDisplayer(stage, Middle(0, -190, 860, 560));
    menu.mainButton = AddButton(stage, "ClaimReward", "Common/Claim", Bottom(0, 120, 500, 170));
    PopIn(menu.mainButton->Object());
}

// Unlike the other notices here, this one gets a canvas on its root, which gives it a drawing
// order of its own.
void BuildUpdateMenu(SceneObject& root) {
    const Dialog dialog = AddNotice(root, "Update/Title", {.ribbon = Hue::Green});
    AddPrize(dialog.panel, "ui/icons/orange", kPicture);
    AddLabel(dialog.panel, "Update/Words", kWords);
    auto& menu = AttachMenu<MergeMenu_Update>(root, MenuEnum::Update, dialog.content);
    menu._canvas = AttachCanvas(root, CanvasOrder::kUpdate);
    menu.closeButton = dialog.close;
    menu.mainButton = AddButton(dialog.panel, "GetUpdate", "Hud/Update", kAction);
    menu.layerHolder = HomeLayers();
    menu.remoteHolderUpdate = RemoteUpdate();
    menu.eventHolder = HomeEvents();
}

// Info can be any component with the fields _type and closeButton. The corner close button is left
// out and the OK button takes its role, so a panel has a single way to close. The caller receives
// the panel and adds the content, keeping clear of the kAction box.
template <class Info>
SceneObject& AttachInfo(SceneObject& root, InfoMenuEnum type, std::string_view title, Vector2 size) {
    root.Rect().Stretch();
    const Dialog dialog = AddDialog(root, title, size, {.ribbon = Hue::Purple, .hasClose = false});
    auto& info = root.Add<Info>();
    info._type = type;
    info.closeButton = AddButton(dialog.panel, "CloseInfo", "Common/OK", kAction);
    return dialog.panel;
}

const char* PowerupSprite(ItemTypeEnum powerup) {
    switch (powerup) {
        case ItemTypeEnum::LineClearer:
            return "board/powerups/rocket_vertical";
        case ItemTypeEnum::AreaClearer:
            return "board/powerups/bomb";
        case ItemTypeEnum::ColorClearer:
            return "board/powerups/orb";
        // Every value without a case of its own gets the pinwheel, so a new kind with a different
        // picture needs a case here.
        default:
            return "board/powerups/pinwheel";
    }
}

// Draws one rung per stage, with the stage's book, its number and the powerups it brings, all read
// from the same data as the play menu's strip. Three rungs of 190 with gaps of 16 take 602 of the
// 620 units in height. A fourth would need 808, so more stages call for another layout.
void BuildMagicBookInfo(SceneObject& root) {
    SceneObject& panel = AttachInfo<InfoMenu_MagicBook>(root, InfoMenuEnum::MagicBook, "Play/MagicBook", {920, 1260});
    AddLabel(panel, "Info/MagicBook", Top(0, -225, 760, 200), TextStyles::kBody.Sized(42));
    SceneObject& ladder = AddColumn(panel, "Stages", Top(0, -650, 780, 620), 16);
    for (int stage = 1; stage <= MagicBook().stageCount(); ++stage) {
        SceneObject& rung = AddInset(ladder, "Stage", Sized(780, 190));
        AddImage(rung, fmt::format("board/magic_book_{}", stage), Left(110, 0, 170).Mirrored());
        AddBadge(rung, std::to_string(stage), TopLeft(30, -30, 68).Mirrored(), Hue::Purple);
        SceneObject& gifts = AddRow(rung, "Powerups", Fill(210, 0, 20, 0).Mirrored(), 0);
        // The stage counts from 1 for the picture and the badge, hence the minus one for the list.
        // The row is 780 - 210 - 20 = 550 wide and has room for five icons of 108.
        for (const ItemTypeEnum powerup : MagicBook().stages[stage - 1].powerups) {
            AddImage(gifts, PowerupSprite(powerup), Sized(108));
        }
    }
}

// Fits the notice layout as it is, so it needs no more than a picture and words on the panel that
// AttachInfo returns.
void BuildSellingInfo(SceneObject& root) {
    SceneObject& panel =
        AttachInfo<InfoMenu_SimpleInfo>(root, InfoMenuEnum::DeletingMergeItem, "Info/SellingTitle", kNoticeSize);
    AddPrize(panel, "ui/icons/coins", kPicture);
    AddLabel(panel, "Info/Selling", kWords, TextStyles::kBody.Sized(42));
}

}  // namespace

// The chest button and the play menu must exist before this menu, which refers to both. The number
// of waiting chests isn't copied here: the menu holds the saved value itself.
void AddChestMenu(SceneObject& menus, HUDButton_Chest& chestButton, MergeMenu_Play& playMenu) {
    SceneObject& root = menus.AddChild("ChestMenu");
    const Dialog dialog = AddNotice(root, "Chest/Title", {.ribbon = Hue::Turquoise});
    AddPrize(dialog.panel, "ui/icons/chest", kPicture);
    AddLabel(dialog.panel, "Chest/Words", kWords);
    auto& menu = AttachMenu<MergeMenu_Chest>(root, MenuEnum::Chest, dialog.content);
    menu.closeButton = dialog.close;
    menu.playButton = AddButton(dialog.panel, "PlayForChest", "Common/Play", kAction);
    menu.hudButtonChest = chestButton;
    menu.menuPlay = playMenu;
    menu.saveIntChest = ChestsWaiting();
    menu.eventHolder = HomeEvents();
}

// The item's picture and the price stay blank, as they depend on what is being sold. The price
// goes on the button's label next to the coin.
void AddSellMenu(SceneObject& menus) {
    SceneObject& root = menus.AddChild("SellMenu");
    const Dialog dialog = AddNotice(root, "Sell/Title");
    auto& menu = AttachMenu<MergeMenu_Delete>(root, MenuEnum::Delete, dialog.content);
    menu.itemImage = AddImage(AddInset(dialog.panel, "Item", kPicture), "", Fill(30));
    AddLabel(dialog.panel, "Sell/Question", kWords);
    menu.closeButton = dialog.close;
    menu.sellButton = AddButtonWithIcon(dialog.panel, "SellItem", "ui/icons/coin", "", kAction);
    menu.priceText = LabelOf(*menu.sellButton);
    menu.itemHolder = MergeCatalogue();
    menu.eventHolder = HomeEvents();
    menu.resourceHolder = Wallet();
}

// Adds just the master and a template, not the menu. The master's own object is the parent for
// menus, so they stay within its group.
void AddRewardingMaster(SceneObject& menus) {
    auto& master = AddGroup(menus, "RewardingMaster").Add<MenuMaster_Rewarding>();
    master.menuParent = master.Object();
    master.menuTemplate = DefineTemplate<MergeMenu_Rewarding>("RewardingMenu", BuildRewardingMenu);
}

// The master works with two templates that go to different places: the button is meant for the HUD
// column passed in, the menu for the master's own group. The column must therefore be built first.
void AddUpdateMaster(SceneObject& menus, HUDButtonLayout& column) {
    auto& master = AddGroup(menus, "UpdateMaster").Add<MenuMaster_Update>();
    master.hudButtonLayout = column;
    master.menuParent = master.Object();
    master.hudButtonPref = UpdateButtonTemplate();
    master.menuPref = DefineTemplate<MergeMenu_Update>("UpdateMenu", BuildUpdateMenu);
    master.remoteHolderUpdateRemote = RemoteUpdate();
}

void AddInfoMaster(SceneObject& menus) {
    SceneObject& root = AddGroup(menus, "InfoMaster");
    AttachCanvas(root, CanvasOrder::kOverMenu);
    // The canvas added to this group places the info panels above an open menu, from which they
    // may be called up.
    auto& master = root.Add<InfoMenuMaster>();
    master.eventHolder = HomeEvents();
    // The templates are held by their common base, and the _type set in AttachInfo tells them
    // apart. A new panel needs its own InfoMenuEnum value and an entry in this list.
    master.InfoMenuList = {DefineTemplate<InfoMenu_Base>("MagicBookPanel", BuildMagicBookInfo),
                           DefineTemplate<InfoMenu_Base>("SellingPanel", BuildSellingInfo)};
}

// Sets up its own taller dialog to make room for the offer. Without a close button, claiming is
// the one action offered. The offer display, 710 by 440, leaves a margin of 20 on all sides of its
// 750 by 480 well.
MergeMenu_Gift& GiftMenuTemplate() {
    return DefineTemplate<MergeMenu_Gift>("GiftMenu", [](SceneObject& root) {
        root.Rect().Stretch();
        const Dialog dialog = AddDialog(root, "Gift/Title", {900, 1240}, {.ribbon = Hue::Red, .hasClose = false});
        AddPrize(dialog.panel, "ui/icons/gift", Top(0, -245, 220));
        AddLabel(dialog.panel, "Gift/Words", Top(0, -420, 740, 90));
        auto& menu = AttachMenu<MergeMenu_Gift>(root, MenuEnum::Gift, dialog.content);
        menu.shopBundleOfferDisplayer =
            AddOfferDisplayer(AddInset(dialog.panel, "Well", Top(0, -720, 750, 480)), Sized(710, 440));
        menu.mainButton = AddButton(dialog.panel, "ClaimGift", "Common/Claim", kAction);
    });
}

// One template for any balloon offer, so title, icon, level and price are open and the menu keeps
// references to them. A level line and a countdown take the place of the words, which is why
// kWords isn't used. Unlike the gift, the offer can be declined with the close button.
MergeMenu_Balloon& BalloonMenuTemplate() {
    return DefineTemplate<MergeMenu_Balloon>("BalloonMenu", [](SceneObject& root) {
        const Dialog dialog = AddNotice(root, "", {.ribbon = Hue::Purple});
        auto& menu = AttachMenu<MergeMenu_Balloon>(root, MenuEnum::Balloon, dialog.content);
        menu.titleText = TermOf(dialog.title);
        menu.itemIcon = AddPrize(dialog.panel, "", kPicture);
        menu.offSignDisplayer = AddOffSign(dialog.panel, Top(250, -240, 200));
        menu.levelParam =
            ParametersOf(AddLabel(dialog.panel, "Collection/Level", Bottom(0, 420, 600, 80), TextStyles::kHeading));
        menu.timerDisplayer = AddCountdown(dialog.panel, Bottom(0, 322, 290, 72));
        menu.closeButton = dialog.close;
        menu.mainButton = AddButton(dialog.panel, "BuyBalloon", "", Bottom(0, 170, 540, 156));
        menu.priceText = AddText(FaceOf(*menu.mainButton).Object(), "Price", "", Fill(30, 28, 30, 8),
                                 TextStyles::On(Hue::Green, 60));
        menu.itemHolder = MergeCatalogue();
    });
}
