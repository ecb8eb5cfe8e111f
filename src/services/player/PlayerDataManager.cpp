/*
 * Passes pause and quit to the time tracker, and records each successful purchase before reporting
 * it to the backend. It listens to the shop only while enabled.
 */
#include "services/player/PlayerDataManager.hpp"

#include "services/backend/DataBaseMaster.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "shop/store/ShoppingManager.hpp"

using Monetization::Shopping::ShoppingManager;

void PlayerDataManager::HandleEnabled() {
    ShoppingManager::PurchaseSucceeded.Add(*this, &PlayerDataManager::OnPurchaseDone);
}

void PlayerDataManager::HandleDisabled() {
    // Must name the same object and method as the Add in HandleEnabled, so that enabling again
    // does not leave two subscriptions.
    ShoppingManager::PurchaseSucceeded.Remove(*this, &PlayerDataManager::OnPurchaseDone);
}

void PlayerDataManager::HandleApplicationPause(bool isPaused) {
    playerDataHolderSo->TimeTracker.OnPause(isPaused);
}

void PlayerDataManager::HandleApplicationQuit() {
    playerDataHolderSo->TimeTracker.OnQuit();
}

void PlayerDataManager::OnPurchaseDone(const std::string& bundleId) {
    const double price = ShoppingManager::GetProductPrice(bundleId);
    const std::string currency = ShoppingManager::GetProductCurrencyCode(bundleId);
    PlayerData_Purchase& log = playerDataHolderSo->PurchaseData;
    // Logged before the request is built, so the reported count and total include this purchase.
    // The log is kept even when there is no backend.
    log.AddPurchase(price, bundleId, currency);
    if (DataBaseMaster::Instance) {
        DataBaseMaster::Instance->purchaseApi->SendEndpoint(
            {log.GetValue_purchaseCount(), log.GetValue_TotalSpent(), price, bundleId, currency});
    }
}
