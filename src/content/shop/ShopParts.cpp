/*
 * Makes the shop's pieces that other screens use as well: what a purchase needs, the display of an
 * offer's rewards, the discount seal and the price button. Assets and templates are defined under
 * a name, whereas the Add functions build a new object in the given parent. Sizes inside a piece
 * are worked out from its box as it is built, so the parent must have its real size by then.
 */
#include "content/shop/ShopParts.hpp"

#include "content/home/RewardViews.hpp"
#include "content/services/Economy.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/shop/ShopCards.hpp"
#include "content/theme/Widgets.hpp"
#include "home/rewards/RewardMaster_FlyObjectPref.hpp"
#include "platform/scene/Templates.hpp"
#include "shop/balloons/OffSignDisplayer.hpp"
#include "shop/cards/ShopBundleView_FreeChest.hpp"
#include "shop/offers/ShopBundleOfferDisplayer.hpp"
#include "shop/purchase/ShopBundleOfferPurchase.hpp"

using namespace Widgets;

namespace {

constexpr float kLargestIconScale = 1.5f;
constexpr float kIconGap = 16;
constexpr int kMostIconsInGrid = 16;

/// The grid that leaves so many icons the most room in an area; the flatter one of two that are as good.
DisplayerGridRule RoomiestGrid(int iconCount, Vector2 area) {
    // Scale 0 loses to any grid with room. It comes back unchanged if there are no icons or the
    // area is empty.
    DisplayerGridRule best{.scale = 0};
    for (int rows = 1; rows <= iconCount; ++rows) {
        // Rounds up, so the last row may be short: 5 icons in 2 rows need (5 + 1) / 2 = 3 columns.
        const int cols = (iconCount + rows - 1) / rows;
        const Vector2 cell = area / Vector2(cols, rows) / (kRewardIconSize + kIconGap);
        const float scale = std::min({cell.x, cell.y, kLargestIconScale});
        // Strictly greater, so of two grids that both reach the cap of 1.5 the one with fewer rows
        // stays.
        if (scale > best.scale) {
            best = {rows, cols, scale};
        }
    }
    return best;
}

// The asset's name holds the area's size, so displayers of equal size share one set of rules. The
// rule for n icons is at index n - 1.
ShopBundleOfferDisplayerScriptable& GridRulesFor(Vector2 area) {
    using Rules = ShopBundleOfferDisplayerScriptable;
    return Assets::Define<Rules>(fmt::format("OfferGrid/{}x{}", area.x, area.y), [area](Rules& rules) {
        rules.gridRules.clear();
        for (int count = 1; count <= kMostIconsInGrid; ++count) {
            rules.gridRules.push_back(RoomiestGrid(count, area));
        }
    });
}

}  // namespace

PermissionConditionScriptable& FreeChestPermission() {
    using Permission = PermissionConditionScriptable_FreeChest;
    return Assets::Define<Permission>("FreeChestPermission",
                                      [](Permission& permission) { permission.freeChest = FreeChestCardTemplate(); });
}

void SetUpPurchase(ShopBundlePurchase& purchase) {
    purchase.resourceHolder = Wallet();
    purchase.textHolder = ResourceTexts();
    purchase.shopBundleHolder = ShopCatalogue();
}

ShopBundleOfferPurchase& OfferPurchaseTemplate() {
    return DefineTemplate<ShopBundleOfferPurchase>(
        "OfferPurchase", [](SceneObject& root) { SetUpPurchase(root.Add<ShopBundleOfferPurchase>()); });
}

ShopBundleOfferDisplayer& AddOfferDisplayer(SceneObject& parent, Box box) {
    SceneObject& area = AddGroup(parent, "Rewards", box);
    auto& displayer = area.Add<ShopBundleOfferDisplayer>();
    displayer.resourceParent = area;
    displayer.hasShowPermission = true;
    displayer.shopBundleHolderSo = ShopCatalogue();
    // Chosen once, from the size the area has now; resizing the parent later does not pick new
    // rules.
    displayer.displayerSo = GridRulesFor(area.Rect().Size());
    displayer._flyObjectPref = RewardIconTemplate();
    return displayer;
}

SceneObject& AddSeal(SceneObject& parent, Box box) {
    constexpr float kTilt = 12;
    SceneObject& seal = AddImage(parent, "ui/seal", box).Object();
    seal.SetLocalAngle(kTilt);
    Breathe(seal, 1.08f);
    return seal;
}

OffSignDisplayer& AddOffSign(SceneObject& parent, Box box) {
    SceneObject& seal = AddSeal(parent, box);
    // All measures are shares of the height. At 200 the percentage has text size 60 and sits 20
    // above the middle, and the word below it has size 32 and sits 30 under the middle. As
    // children of the seal, both tilt and breathe with it.
    const float size = seal.Rect().Height();
    auto& sign = seal.Add<OffSignDisplayer>();
    sign.percentageText = AddText(seal, "Percentage", "", Middle(0, size * 0.1f, size * 0.64f, size * 0.36f),
                                  TextStyles::On(Hue::Red, size * 0.3f));
    AddLabel(seal, "Offer/Off", Middle(0, -size * 0.15f, size * 0.52f, size * 0.22f),
             TextStyles::On(Hue::Red, size * 0.16f));
    return sign;
}

// The empty term keeps AddButton from making a label. The one made here is called "Label" and lies
// under the face, where LabelOf looks for it.
Button& AddPriceButton(SceneObject& parent, Box box) {
    Button& button = AddButton(parent, "Buy", "", box);
    const float height = button.Object().Rect().Height();
    const Box face = Fill(height * 0.2f, height * 0.19f, height * 0.2f, height * 0.06f);
    AddText(FaceOf(button).Object(), "Label", "", face, TextStyles::On(Hue::Green, height * 0.42f));
    return button;
}
