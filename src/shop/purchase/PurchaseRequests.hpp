#pragma once

#include "platform/core/Event.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"

class ResourceHolderScriptable;
class ShopBundleHolderSciptable;
class TextHolderScriptable;

/// A bundle that the store has been asked for, with all that it takes to deliver it.
struct PurchaseRequest {
    ShopResourceBundle bundle;
    Ref<ResourceHolderScriptable> wallet;
    Ref<TextHolderScriptable> toasts;
    /// Where the purchase is recorded. Without it the bundle can be bought again and again.
    Ref<ShopBundleHolderSciptable> boughtList;
    /// The longest that the loading sign blocks the screen.
    float signSeconds = 0;
    /// Raised with whether it was paid for, after delivery.
    Event<bool> Settled;
};

/// The requests that the store has yet to answer. They belong to the run and not to whoever made them, so what has
/// been paid for is delivered, exactly once, even if its card, menu or scene has gone by then.
class PurchaseRequests : public Referent {
public:
    /// With the bundle's uid, after the request's own listeners, for a bundle that was delivered and recorded.
    static inline StaticEvent<const std::string&> Recorded;

    PurchaseRequests();

    static PurchaseRequests& Current();

    /// Asks the store, and says whether it took the request. One that it did not take is never settled.
    bool Open(PurchaseRequest request);
    bool IsOpen(const std::string& uid) const;

private:
    /// An answer belongs to the oldest request for its product.
    std::optional<PurchaseRequest> Take(const std::string& productId);
    void OnSucceeded(const std::string& productId);
    void OnFailed(const std::string& productId);

    std::vector<PurchaseRequest> open_;
};
