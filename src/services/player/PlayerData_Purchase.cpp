/*
 * Keeps the purchase log as one JSON record and derives the count and the total from it at each
 * call, so neither can drift from the log. An empty log gives a total of 0.
 */
#include "services/player/PlayerData_Purchase.hpp"

#include "framework/prefs/PrefJson.hpp"
#include "platform/core/Lists.hpp"

PlayerData_Purchase::PurchaseData PlayerData_Purchase::Purchases() const {
    return PrefJson::Load<PurchaseData>(SaveKeyPurchases);
}

void PlayerData_Purchase::SetPurchases(const PurchaseData& purchases) {
    PrefJson::Save(purchases, SaveKeyPurchases);
}

void PlayerData_Purchase::AddPurchase(double price, std::string bundleId, std::string currency) {
    // Loads the whole log, because saving replaces the record and would otherwise drop the earlier
    // purchases.
    PurchaseData log = Purchases();
    log.purchases.push_back({price, std::move(bundleId), std::move(currency)});
    SetPurchases(log);
}

int PlayerData_Purchase::GetValue_purchaseCount() const {
    return Lists::Count(Purchases().purchases);
}

double PlayerData_Purchase::GetValue_TotalSpent() const {
    double total = 0;
    for (const PurchaseData log = Purchases(); const OnePurchaseData& purchase : log.purchases) {
        total += purchase.price;
    }
    return total;
}
