/*
 * Chooses a grid by the number of resources, creates an icon for each and places them row by row
 * around a common centre. Showing a bundle first converts its resources and then goes through the
 * overload that takes a list, which replaces the earlier icons. FlyChangeScale and FlyToHud act on
 * whatever icons the last showing left.
 */
#include "shop/offers/ShopBundleOfferDisplayer.hpp"

#include "home/rewards/RewardMaster_FlyObjectPref.hpp"
#include "home/views/Children.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/UiRect.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

DisplayerGridRule ShopBundleOfferDisplayerScriptable::GetGridRule(int count) const {
    if (count <= 0 || gridRules.empty()) {
        Log::Error("ERROR: ShopBundleOfferDisplayerScriptable gridRule list is EMPTY");
        return {};
    }
    // The rule for n icons stands at n - 1. With the default 15 rules, 3 icons take gridRules[2],
    // a grid of 2 by 2, and any count above 15 takes gridRules[14].
    return gridRules[std::min(count, Lists::Count(gridRules)) - 1];
}

void ShopBundleOfferDisplayer::Show(const ShopResourceBundle& bundle, RewardFlyEnum kind) {
    if (CanShow()) {
        Log::Info("displayer uid.{0} count.{1}", bundle.Uid(), bundle.resources.size());
        Show(shopBundleHolderSo->MakeResourceListUsable(bundle.resources), kind);
    }
}

void ShopBundleOfferDisplayer::Show(const std::vector<ShopResourceClass>& resources, RewardFlyEnum kind) {
    // PlaceIcons needs displayerSo, so without it the call ends here and the earlier icons stay.
    if (!CanShow() || !displayerSo) {
        return;
    }
    _currentFlyState = kind;
    DestroyChildren(*resourceParent);
    // Cleared along with the children, or the list would still refer to the icons just destroyed.
    _flyObjectShowList.clear();
    for (const ShopResourceClass& resource : resources) {
        RewardMaster_FlyObjectPref& icon = _flyObjectPref->Create(resourceParent.Get());
        icon.SetInfo_IdleInPos(resource, resourceParent->Position(), _currentFlyState);
        _flyObjectShowList.emplace_back(icon);
    }
    PlaceIcons();
}

void ShopBundleOfferDisplayer::FakeShow() {
    if (fakeResources.empty()) {
        Log::Error("ERROR: fake show has ZERO resources count.{0}", fakeResources.size());
        return;
    }
    Show(fakeResources, RewardFlyEnum::ShineInPlace);
}

void ShopBundleOfferDisplayer::PlaceIcons() {
    const int count = Lists::Count(_flyObjectShowList);
    // Showing no resources is allowed, whereas GetGridRule would log a count of zero as an error.
    if (count == 0) {
        return;
    }
    const auto [rows, cols, scale] = displayerSo->GetGridRule(count);
    const Vector2 area = resourceParent->Rect().Size();
    const Vector2 cell = GetCellSize(area.x / static_cast<float>(cols), area.y / static_cast<float>(rows));
    for (int i = 0; i < std::min(count, rows * cols); ++i) {
        const int row = i / cols;
        const int iconsInRow = std::min(cols, count - cols * row);
        // The offset is in cells, and a short row is centred by its own count. Three icons in a 2
        // by 2 grid with cells of 100 by 100 land at (-50, 50), (50, 50) and (0, -50).
        const Vector2 cellsFromCentre(i % cols - (iconsInRow - 1) / 2.0, (rows - 1) / 2.0 - row);
        SceneObject& icon = _flyObjectShowList[i]->Object();
        icon.Rect().SetAnchoredPosition(cellsFromCentre * cell);
        icon.SetLocalScale(scale);
    }
}

void ShopBundleOfferDisplayer::FlyChangeScale() {
    for (const Ref<RewardMaster_FlyObjectPref>& icon : _flyObjectShowList) {
        if (icon) {
            // Starts from the scale that PlaceIcons set by the grid rule and ends at 1.
            icon->ChangeScale(icon->Object().LocalScale().x, 1);
        }
    }
}

void ShopBundleOfferDisplayer::FlyToHud() {
    for (const Ref<RewardMaster_FlyObjectPref>& icon : _flyObjectShowList) {
        if (icon) {
            icon->TryFlyToHud(Object().Position());
        }
    }
}
