/*
 * Turns a choice of stars into a rating. The star row reports each change to RefreshButton, and
 * MainAction reads the count from the row when the button is pressed. A rating is announced
 * through the event holder and closes the menu; the highest one first leads to the store. That
 * trip may turn the screen to portrait, which HandleApplicationFocus ends on return.
 */
#include "home/rating/MergeMenu_RateUs.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "home/rating/MergeMenu_RateUsStarManager.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/net/HttpTransport.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Application.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/ServiceSettings.hpp"
#include "services/analytics/AnalyticsManager.hpp"
#include "shop/store/ShoppingManager.hpp"

#include <fmt/core.h>

using DrelkAssets::Analytics::AnalyticsManager;

namespace {

constexpr int kStarsForStore = 5;
constexpr const char* kStoreApplication = "ir.mservices.market";

}  // namespace

void MergeMenu_RateUs::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_RateUs::MenuClose);
    mainButton->onClick.Add(*this, &MergeMenu_RateUs::MainAction);
    starManager->OnStarNumChangeEvent.Add(*this, &MergeMenu_RateUs::RefreshButton);
    _canvas->sortingOrder = layerHolder->layerRateUs;
}

void MergeMenu_RateUs::OpenNowExtra() {
    eventHolder->OnMenuOpenRateUsEvent.Raise();
}

void MergeMenu_RateUs::RefreshButton(int starCount) {
    // Needs two sprites, since a missing one makes the lookup throw; counts from 1 up share the
    // second.
    mainButtonImage->sprite = mainButtonSprites.at(starCount == 0 ? 0 : 1);
    Log::Info("RateUs RefreshButton {}", starCount);
}

void MergeMenu_RateUs::MainAction() {
    const int stars = starManager->SelectedStarCount();
    // Without a star nothing is announced and the menu stays open.
    if (stars == 0) {
        ToastManager::TryShowToast(rateUsNoStarSelectedString);
        return;
    }
    ToastManager::TryShowToast(rateUsDoneString);
    AnalyticsManager::TrackDesignEvent(fmt::format("RateUs:{}", stars));
    // Three stars, for example, are tracked as RateUs:3 and announced without a visit to the
    // store.
    if (stars >= kStarsForStore) {
        RateInStore(stars);
    }
    eventHolder->OnRateUsDoneStarEvent.Raise(stars);
    MenuClose();
}

void MergeMenu_RateUs::RateInStore(int /*starCount*/) {
    Device& device = Device::Current();
    // Without the store app the page opens by its address, and the orientation is left alone.
    if (!Monetization::Utilities::IsAppInstalled(kStoreApplication)) {
        device.OpenUrl(ServiceSettings::StorePageUrl());
        return;
    }
    originalOrientation = std::exchange(device.orientation, ScreenOrientation::Portrait);
    orientationChanged = true;
    device.StartViewIntent("myket://comment?id=" + EscapeForUrl(Application::Identifier()));
}

void MergeMenu_RateUs::HandleApplicationFocus(bool hasFocus) {
    // The flag keeps a focus gained before any store visit from touching the orientation.
    if (hasFocus && orientationChanged) {
        // Turns the screen back before it lets go of it.
        Device::Current().orientation = originalOrientation;
        Device::Current().orientation = ScreenOrientation::AutoRotation;
    }
}
