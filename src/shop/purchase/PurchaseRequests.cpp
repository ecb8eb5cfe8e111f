/*
 * Keeps each purchase request from the call to the store until the answer, then delivers what was
 * paid for. The store answers with no more than a product id, so Take matches it to the oldest
 * open request for that product and removes it. On success the wallet and the list of purchases
 * are brought up to date first, and listeners are told last.
 */
#include "shop/purchase/PurchaseRequests.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "home/views/LoadingSignBlocker.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Services.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/TextHolderScriptable.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"
#include "shop/store/ShoppingManager.hpp"

using Monetization::Shopping::ShoppingManager;

namespace {

/// The answer may come in any scene, and not every scene has a layer of rewards.
void ShowRewards(const std::vector<ShopResourceClass>& resources) {
    if (RewardMaster::instance && !resources.empty()) {
        RewardMaster::instance->GetRewardMasterFly().ShowRewards(resources, RewardFlyEnum::ShineAndFade);
    }
}

void Record(ShopBundleHolderSciptable& holder, const ShopResourceBundle& bundle) {
    // The change is made to a copy, so it counts only once SetPurchasedList has been called.
    StringListWrapper bought = holder.PurchasedList();
    bought.items.push_back(bundle.productId);
    bought.items.push_back(bundle.Uid());
    holder.SetPurchasedList(bought);
}

}  // namespace

PurchaseRequests::PurchaseRequests() {
    ShoppingManager::PurchaseSucceeded.Add(*this, &PurchaseRequests::OnSucceeded);
    ShoppingManager::PurchaseFailed.Add(*this, &PurchaseRequests::OnFailed);
}

PurchaseRequests& PurchaseRequests::Current() {
    return Services::Get<PurchaseRequests>();
}

bool PurchaseRequests::Open(PurchaseRequest request) {
    // Copied out first, because the request is moved into the list before the store is called.
    const std::string productId = request.bundle.productId;
    const std::size_t countBefore = open_.size();
    ShowLoadingSign(request.signSeconds);
    // Listed before the store is called, so an answer that comes during the call already finds its
    // request.
    open_.push_back(std::move(request));
    try {
        ShoppingManager::Purchase(productId);
        return true;
    } catch (const std::exception& error) {
        // Drops the request that was just added: with one open before, two go back to one. The
        // minimum keeps resize from adding blank requests if answers during the call have already
        // shortened the list.
        open_.resize(std::min(open_.size(), countBefore));
        HideLoadingSign();
        Log::Error("ERROR: Purchase failed to start. {0}", error.what());
        return false;
    }
}

bool PurchaseRequests::IsOpen(const std::string& uid) const {
    return std::ranges::any_of(open_, [&](const PurchaseRequest& request) { return request.bundle.Uid() == uid; });
}

std::optional<PurchaseRequest> PurchaseRequests::Take(const std::string& productId) {
    const auto oldest =
        std::ranges::find(open_, productId, [](const auto& request) { return request.bundle.productId; });
    if (oldest == open_.end()) {
        return std::nullopt;
    }
    PurchaseRequest request = std::move(*oldest);
    open_.erase(oldest);
    return request;
}

void PurchaseRequests::OnSucceeded(const std::string& productId) {
    // The request leaves the list before anything is granted, so one request cannot be delivered
    // twice. An answer that matches no open request is ignored.
    const std::optional<PurchaseRequest> request = Take(productId);
    if (!request) {
        return;
    }
    for (const ShopResourceClass& resource : request->bundle.resources) {
        request->wallet->AddAmount(resource.type, resource.count, resource.minutes);
    }
    if (request->boughtList) {
        Record(*request->boughtList, request->bundle);
    }
    ShowRewards(request->bundle.resources);
    ToastManager::TryShowToast(request->toasts->purchaseSucceededToast);
    HideLoadingSign();
    // Settled comes before Recorded, so the purchase that asked is no longer in progress when the
    // success is announced.
    request->Settled.Raise(true);
    if (request->boughtList) {
        Recorded.Raise(request->bundle.Uid());
    }
}

void PurchaseRequests::OnFailed(const std::string& productId) {
    // Nothing has been granted by this point, so a failure only has to be shown and passed on.
    if (const std::optional<PurchaseRequest> request = Take(productId)) {
        ToastManager::TryShowToast(request->toasts->purchaseFailedToast);
        HideLoadingSign();
        request->Settled.Raise(false);
    }
}
