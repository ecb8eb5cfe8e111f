/*
 * Gives a resource bundle its effective uid, visibility and end by asking its add-ons, the window
 * first and then the schedule. In the third cycle of a repeating schedule, the uid "weekly"
 * becomes "weekly_2".
 */
#include "shop/bundles/ShopResourceBundle.hpp"

#include "platform/core/Log.hpp"

std::string ShopResourceBundle::Uid() const {
    const auto* schedule = GetAddon<ShopBundleAddon_Schedule>();
    return schedule && schedule->Repeats() ? fmt::format("{}_{}", uid, schedule->LoopIndex()) : uid;
}

bool ShopResourceBundle::CanShowNow(int currentLevel) const {
    if (auto* window = ClaimWindow()) {
        return window->CanShowNow(currentLevel);
    }
    const auto* schedule = GetAddon<ShopBundleAddon_Schedule>();
    return schedule && schedule->CanShowNow(currentLevel);
}

DateTime ShopResourceBundle::EndTime() const {
    if (auto* window = ClaimWindow()) {
        return window->EndTime();
    }
    if (const auto* schedule = GetAddon<ShopBundleAddon_Schedule>()) {
        return schedule->EndTime();
    }
    Log::Error("ERROR: ShopBundleOffer endTime NOT found");
    return DateTime::UtcNow().AddHours(1);
}

ShopBundleAddon_AvailabilityWindow* ShopResourceBundle::ClaimWindow() const {
    auto* window = GetAddon<ShopBundleAddon_AvailabilityWindow>();
    if (window) {
        // The add-on is an asset that several bundles may refer to, so its uid is set anew each
        // time. Otherwise it would answer from another bundle's saved window.
        window->uid = Uid();
    }
    return window;
}
