/*
 * Declares the purchase log and its entries, with no stored totals: the count and the sum are
 * methods that work from the saved purchases.
 */
#pragma once

#include "platform/storage/JsonRecord.hpp"

// AddPurchase fills this by position, so the order of price, bundleId and currency matters.
struct OnePurchaseData {
    double price = 0;
    std::string bundleId;
    std::string currency;

    JSON_RECORD(price, bundleId, currency)
};

/// Everything that was bought for money on this device.
class PlayerData_Purchase {
public:
    static constexpr const char* SaveKeyPurchases = "PlayerDataPurchase_Purchases";

    struct PurchaseData {
        /// Oldest first.
        std::vector<OnePurchaseData> purchases;

        JSON_RECORD(purchases)
    };

    PurchaseData Purchases() const;
    void SetPurchases(const PurchaseData& purchases);
    void AddPurchase(double price, std::string bundleId, std::string currency);
    int GetValue_purchaseCount() const;
    double GetValue_TotalSpent() const;
};
