/*
 * Keeps reward requests in a line of its own and presents them one by one. A claim takes the first
 * request off, runs its callback, flies the rewards and closes the menu. `MenuMaster_Rewarding`
 * makes a single menu on demand and sends its requests there.
 */
#include "home/menus/MergeMenu_Rewarding.hpp"

#include "home/rewards/RewardFlyEnum.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "shop/offers/ShopBundleOfferDisplayer.hpp"

namespace {

constexpr float kRevealPause = 1;

}  // namespace

MergeMenu_Rewarding& MergeMenu_Rewarding::Create(const MergeMenu_Rewarding& menuTemplate, SceneObject* parent) {
    return Instantiate(menuTemplate, parent);
}

void MergeMenu_Rewarding::AwakeExtra() {
    mainButton->onClick.Add(*this, &MergeMenu_Rewarding::Claim);
}

void MergeMenu_Rewarding::MenuOpen(std::vector<ShopResourceClass> resources, Action onClaimAction) {
    requests_.push_back({std::move(resources), std::move(onClaimAction)});
    // With a menu manager, each request takes a turn in the queue. Without one, a request that
    // comes while the menu is open only waits in `requests_`: of A and then B, B is shown once A
    // is claimed.
    if (IsMenuManagerExist() || !IsOpen()) {
        AddWaitingToOpen();
    }
}

Routine MergeMenu_Rewarding::Reveal() {
    // Hidden through both pauses, two seconds in all, so nothing can be claimed before the rewards
    // are out.
    mainButton->Object().SetActive(false);
    co_await Seconds(kRevealPause);
    shopBundleOfferDisplayer->Show(requests_.front().resources, RewardFlyEnum::ShineInPlace);
    co_await Seconds(kRevealPause);
    mainButton->Object().SetActive(true);
}

void MergeMenu_Rewarding::Claim() {
    // Moved out before the pop, which destroys the request that holds it.
    const Action onClaim = std::move(requests_.front().onClaimAction);
    requests_.pop_front();
    if (onClaim) {
        onClaim();
    }
    shopBundleOfferDisplayer->FlyChangeScale();
    shopBundleOfferDisplayer->FlyToHud();
    RemoveWaiting();

    // Without a queue, nobody else would give the next request its turn.
    if (!IsMenuManagerExist() && !requests_.empty()) {
        OpenNow();
    }
}

void MenuMaster_Rewarding::HandleCreated() {
    // The first master stays; a second one does not replace it.
    if (!Instance) {
        Instance = *this;
    }
}

void MenuMaster_Rewarding::CallOpenMenu(std::vector<ShopResourceClass> resources, Action finishAction) {
    if (!_menuInstance) {
        _menuInstance = MergeMenu_Rewarding::Create(*menuTemplate, menuParent.Get());
    }
    _menuInstance->MenuOpen(std::move(resources), std::move(finishAction));
}
