#pragma once

#include "platform/text/LocalizedString.hpp"
#include "services/wallet/ShopResourceClass.hpp"
#include "shop/bundles/ShopBundleAddon.hpp"

/// In JSON an add-on is the name under which its asset is published. An unknown name gives an empty entry.
template <>
struct JsonCodec<Ref<ShopBundleAddon>> {
    static Json Write(const Ref<ShopBundleAddon>& addon) { return addon ? Json(addon->Name()) : Json(); }
    static void Read(const Json& json, Ref<ShopBundleAddon>& addon) {
        addon = Assets::TryLoad<ShopBundleAddon>(json.AsString());
    }
};

template <>
struct JsonCodec<LocalizedString> {
    static Json Write(const LocalizedString& text) { return text.term; }
    static void Read(const Json& json, LocalizedString& text) { text.term = json.AsString(); }
};

enum class CurrencyEnum { Gem = 0, Coin = 1, Cash = 2 };

/// What identifies a bundle, sells it and decides when it is offered.
class ShopBundleDefinition {
public:
    std::string uid;
    std::string productId;
    /// Which offer menu, and which background of a large shop card, shows it.
    int menuIndex = 0;
    /// Which HUD button, and which icon of a large shop card, shows it.
    int hudIndex = 0;
    std::vector<Ref<ShopBundleAddon>> addons;

    virtual ~ShopBundleDefinition() = default;

    virtual std::string Uid() const { return uid; }
    void SetStaticUid(std::string newUid) { uid = std::move(newUid); }
};

/// A bundle of resources for sale. Copies are interchangeable: what changes during play is kept by the add-ons.
class ShopResourceBundle : public ShopBundleDefinition {
public:
    LocalizedString name;
    CurrencyEnum currency = CurrencyEnum::Gem;
    /// In the order of showing and granting.
    std::vector<ShopResourceClass> resources;
    std::string addonsSummary;

    template <class T>
    T* GetAddon() const {
        for (const Ref<ShopBundleAddon>& addon : addons) {
            if (T* match = addon.As<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    /// A repeating schedule gives each cycle a uid of its own, so that the bundle can be bought once in each.
    std::string Uid() const override;
    /// A window goes before a schedule, and asking opens it. A bundle with neither is never an offer.
    bool CanShowNow(int currentLevel) const;
    DateTime EndTime() const;

    JSON_RECORD(uid, productId, menuIndex, hudIndex, addons, name, currency, resources, addonsSummary)

private:
    /// The window add-on, if there is one, set to serve this bundle.
    ShopBundleAddon_AvailabilityWindow* ClaimWindow() const;
};
