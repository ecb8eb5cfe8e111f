#pragma once

#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

class BalloonScriptable;

/// The bundles, the merge items in stock, and the gem prices of hearts and powerups.
ShopBundleHolderSciptable& ShopCatalogue();
BalloonScriptable& BalloonOffers();

/// The timed offers that the game ships with, until a remote record replaces them.
std::vector<ShopResourceBundle> AuthoredOffers();
/// What a player who is about to lose is offered.
ShopResourceBundle RescueBundle();

/// Publishes the products and the offers' schedules and windows, and opens the store once the first scene has loaded.
void InstallShop();
