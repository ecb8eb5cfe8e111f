/*
 * Builds the collection book of the home scene, and the header that appears when an item is
 * discovered. The book is a dialog with a showcase for one enlarged item, a tab for each world and
 * a scrolling list of chains. Its helper gets the templates for banners, rows and cells, and the
 * menu reaches the pages through that helper. List and showcase use the same cell, built by
 * AttachCell at different sizes. The discovery display is separate: a master on its own canvas
 * holds the template of the header.
 */
#include "content/home/CollectionBook.hpp"

#include "content/framework/Sounds.hpp"
#include "content/home/HomeParts.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/Economy.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/text/RTLScaleReverser.hpp"
#include "home/collection/CollectionDiscoveryMaster.hpp"
#include "home/collection/MergeCollectionCell.hpp"
#include "home/collection/MergeCollectionLayout.hpp"
#include "home/collection/MergeMenu_Collection.hpp"
#include "home/collection/MergeMenu_CollectionHelper.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/queue/MenuEnum.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "merge/world/PermissionConditionScriptable.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Fitters.hpp"
#include "platform/ui/LayoutGroups.hpp"
#include "platform/ui/ScrollView.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

#include <fmt/core.h>

using DrelkAssets::Audio::ScriptableAudio;

using namespace Widgets;

namespace {

constexpr float kPageWidth = 830;
constexpr float kCellSize = 126;
// Tabs are made for all of the worlds, but only those up to kOpenWorlds can be read; the rest show
// a lock.
constexpr int kWorlds = 4;
constexpr int kOpenWorlds = 2;

MergeCollectionCell& AttachCell(SceneObject& root) {
    // Everything inside scales with this width, so the root must have its size before the call. A
    // cell of 126 gets an icon of about 106 units, and the showcase's cell of 210 one of about
    // 176.
    const float size = root.Rect().Width();
    auto& cell = root.Add<MergeCollectionCell>();
    cell.cellButton = AttachPictureButton(root, "ui/card");
    SceneObject& face = FaceOf(*cell.cellButton).Object();
    cell.iconImage = AddImage(face, "", Middle(0, 4, size * 0.84f));
    // For a cell of 126 the question mark's box is 63 units across.
    const Box corner = BottomRight(-size * 0.2f, size * 0.28f, size * 0.5f);
    cell.questionObject = AddLabel(face, "Collection/Unknown", corner, TextStyles::kLight.Sized(size * 0.38f)).Object();
    cell.giftObject = AttachImage(AddGroup(face, "Gift", Middle(0, 4, size * 0.74f)), "ui/icons/gift").Object();
    Breathe(*cell.giftObject, 1.12f);
    // It points on along the chain, the way the player reads.
    cell.arrowObject = AddImage(root, "ui/icons/arrow", Right(5, 2, 30).Mirrored(), Theme::kTurquoise).Object();
    cell.arrowObject->Add<RTLScaleReverser>();

    // The cell gets the shared catalogues and the wallet here, so whoever instantiates the
    // template has no need to set them.
    cell.grayMaterial = Material::Grey();
    cell.itemHolder = MergeCatalogue();
    cell.shopHolder = ShopCatalogue();
    cell.eventHolder = HomeEvents();
    cell.resourceHolder = Wallet();
    return cell;
}

MergeCollectionCell& CellTemplate() {
    return DefineTemplate<MergeCollectionCell>("CollectionCell", [](SceneObject& root) {
        Sized(kCellSize).ApplyTo(root);
        AttachCell(root);
    });
}

void BuildChainRow(SceneObject& root) {
    Sized(kPageWidth, kCellSize).ApplyTo(root);
    auto& grid = root.Add<GridLayoutGroup>();
    // Six cells fill a row: 6 * 126 + 5 * 14 = 826 of the 830 units. Wider cells or gaps would
    // push the sixth to the next line.
    grid.cellSize = Vector2(kCellSize);
    grid.spacing = {14, 8};
    grid.childAlignment = Anchor::kTop;
    grid.mirrorForRightToLeft = true;
    // A longer chain wraps and makes its row taller: eight items take two lines, 2 * 126 + 8 = 260
    // units.
    root.Add<ContentSizeFitter>().fitHeight = true;
    root.Add<MergeCollectionLayout>().collectionCellPref = CellTemplate();
}

void BuildChainBanner(SceneObject& root) {
    Sized(kPageWidth, 112).ApplyTo(root);
    root.Add<MergeCollectionLayoutBanner>().titleText =
        TermOf(AddRibbon(root, "", Middle(0, -8, 600, 112), Hue::Turquoise));
}

void AddWorldTabs(MergeMenu_CollectionHelper& book, SceneObject& panel, ScrollView& pages) {
    // The four tabs take 4 * 196 + 3 * 6 = 802 units, so a fifth wouldn't fit in this width.
    SceneObject& row = AddRow(panel, "Tabs", Top(0, -432, kPageWidth, 104), 6);
    // Worlds count from 1, because the number is shown to the player.
    for (int world = 1; world <= kWorlds; ++world) {
        Button& button =
            AddTab(row, fmt::format("World{}", world), world <= kOpenWorlds ? "Collection/World" : "", Sized(196, 104));
        if (world <= kOpenWorlds) {
            ParametersOf(LabelOf(button)).Set("NUM", world, LocalizationParameters::Refresh::Later);
            // Only open worlds scroll the list back up; a tap on a locked one leaves the pages
            // where they are.
            button.onClick.Add(pages, &ScrollView::ScrollToTop);
        } else {
            AddImage(FaceOf(button).Object(), "ui/icons/lock", Middle(0, -2, 70));
        }
        auto& tab = button.Object().Add<MergeCollectionTabButton>();
        tab.collectionHelper = book;
        tab.buttonImage = FaceOf(button);
        tab.buttonSprites = {Sprite::Named("ui/tab-off"), Sprite::Named("ui/tab-on")};
        tab.badgeMarker = AddBadgeMarker(button.Object(), TopRight(-22, -8, 56));
        // Locked tabs call this too. The helper has a toast text for them in lockTabToast.
        button.onClick.Add(tab, &MergeCollectionTabButton::OnClick);
        // Tabs are added in the order of their worlds, so the first entry belongs to world 1.
        book.tabButtons.push_back(tab);
    }
}

void AddShowcase(SceneObject& panel) {
    // The enlarged cell stands here, centred on the book picture, which is a little smaller at 180
    // units.
    constexpr Box kPlinth = Left(130, 0, 210);
    SceneObject& root = AddGroup(panel, "Showcase", Top(0, -245, kPageWidth, 230));
    AddImage(root, "ui/icons/book", Left(130, 0, 180).Mirrored());
    AddLabel(root, "Collection/Hint", Right(-290, 40, 560, 130).Mirrored(), TextStyles::kBody.Sized(40));

    auto& showcase = root.Add<MergeMenu_Collection_ShowBigItem>();
    showcase.eventHolder = HomeEvents();
    showcase._mergeCollectionCell = AttachCell(AddGroup(root, "Enlarged", kPlinth.Mirrored()));
    // The arrow leads to the next item of a chain, and a single item has none beside it.
    showcase._mergeCollectionCell->arrowObject->SetActive(false);
    showcase.localizationParam =
        ParametersOf(AddLabel(root, "Collection/Level", Right(-290, -66, 560, 76).Mirrored(), TextStyles::kHeading));
}

void BuildDiscoveryHeader(SceneObject& root) {
    auto& view = root.Add<CollectionDiscoveryView>();
    view.layerHolder = HomeLayers();
    view.viewCanvas = AttachCanvas(root, 0);
    SceneObject& ribbon = WholeOf(AddRibbon(root, "Collection/Discovery", Sized(520, 130), Hue::Purple));
    // The sparkles hang under the ribbon, so they grow, rise and vanish with it.
    AddSparkles(ribbon, Sized(520, 200));
    // The ribbon pops in by 0.35 seconds, holds until 1.5 and has shrunk away by 1.75, rising 50
    // units all the while. Only then is the view told that it has ended. The clip moves the ribbon
    // and not the root, so wherever the root is placed stays untouched.
    Animate(root, Clip()
                      .On(ribbon)
                      .Scale({{0, 0}, {0.35f, 1, Ease::OutBack}, {1.5f, 1}, {1.75f, 0, Ease::InBack}})
                      .MoveByY(Keys::Ramp(0, 50, 1.75f, Ease::Out))
                      .At(0, Sound("merge/discover", 0.7f), &ScriptableAudio::Play)
                      .AtEnd(view, &CollectionDiscoveryView::EndAnimation));
}

}  // namespace

void AddCollectionBook(SceneObject& menus) {
    SceneObject& root = AddGroup(menus, "CollectionMenu");
    const Dialog dialog = AddDialog(root, "Collection/Title", {1000, 1620}, {.hasArch = false});
    auto& menu = AttachMenu<MergeMenu_Collection>(root, MenuEnum::Collection, dialog.content);
    menu.closeButton = dialog.close;
    menu.eventHolder = HomeEvents();
    AddShowcase(dialog.panel);

    // Side margins of 66 and then 8 leave 852 of the dialog's 1000 units, enough for rows of 830.
    const ScrollList pages =
        AddScrollList(AddInset(dialog.panel, "Pages", Fill(66, 90, 66, 480)), "Chains", Fill(8), 4);
    auto& book = root.Add<MergeMenu_CollectionHelper>();
    book.itemLayoutBannerPref = DefineTemplate<MergeCollectionLayoutBanner>("ChainBanner", BuildChainBanner);
    book.itemLayoutPref = DefineTemplate<MergeCollectionLayout>("ChainRow", BuildChainRow);
    // The same template that the rows hold, since both calls define it under one name.
    book.collectionCellPref = CellTemplate();
    book.layoutParent = pages.content;
    book.itemHolder = MergeCatalogue();
    book.lockTabToast = "Collection/ComingSoon";
    book.eventHolder = HomeEvents();
    // The pages have to exist by now, because the open tabs are wired to scroll them.
    AddWorldTabs(book, dialog.panel, pages.view);
    menu.collectionHelper = book;
}

void AddDiscoveryDisplay(Scene& scene) {
    SceneObject& root = AddScreenCanvas(scene, "Discoveries", CanvasOrder::kOverHud).Object();
    auto& discovery = root.Add<CollectionDiscoveryMaster>();
    discovery.itemHolder = MergeCatalogue();
    // One merge cell above the item, so that the icon doesn't cover it.
    discovery.offsetShowDiscoveryIcon = {0, kMergeCellSize, 0};
    // The headers go beneath this canvas, which lies above the home scene's HUD.
    discovery.discoveryViewParent = root;
    discovery.discoveryViewPref = DefineTemplate<CollectionDiscoveryView>("DiscoveryHeader", BuildDiscoveryHeader);
    discovery.permissionShowDiscovery = ShowDiscoveryPermission();
    discovery.flyScaleCurve = {{0, 0.6f}, {0.35f, 1.4f}, {1, 0.5f}};
}
