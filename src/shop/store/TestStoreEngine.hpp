#pragma once

#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"
#include "shop/store/ShoppingEngine.hpp"

#include <map>

class LocalizedText;
class Text;

namespace Monetization::Shopping {

/// The dialog that stands in for a store's payment sheet. Like that, it stays up whatever the game does behind it.
class TestPurchaseDialog : public Component {
public:
    enum class Outcome { Confirmed, Cancelled, Failed };

    Ref<LocalizedText> titleText;
    Ref<Text> priceText;
    Event<Outcome> Answered;

    /// Only the first answer counts.
    void Close(Outcome outcome);

    void HandleCreated() override { Object().KeepAcrossScenes(); }
};

/// Stands in for an app store's billing: it asks the player how each purchase is to end, and charges nothing.
class TestStoreEngine : public ShoppingEngine {
public:
    static constexpr const char* kStoreName = "TestStore";

    struct Listing {
        LocalizedString title;
        int price = 0;
    };

    /// By store id. Buying anything else fails.
    std::map<std::string, Listing> listings;
    std::string currencyCode;
    /// With the placeholder AMOUNT.
    LocalizedString priceFormat;
    LocalizedString thousandsSeparator;
    Ref<TestPurchaseDialog> dialogTemplate;

    void Initialize() override;
    bool IsInitialized() const override { return isInitialized_; }
    void Purchase(const std::string& storeId) override;
    double GetProductPrice(const std::string& storeId) const override;
    std::string GetProductPriceString(const std::string& storeId) const override;
    std::string GetProductCurrencyCode(const std::string& storeId) const override;
    std::vector<std::string> ProductIdOverrideQueries() const override { return {kStoreName}; }

private:
    /// Nothing is listed until the store has answered.
    const Listing* Find(const std::string& storeId) const;
    void Finish(const std::string& storeId, TestPurchaseDialog::Outcome outcome);

    bool isInitialized_ = false;
};

}  // namespace Monetization::Shopping
