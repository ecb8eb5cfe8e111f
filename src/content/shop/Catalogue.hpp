#pragma once

#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

class BalloonScriptable;

/// A timed offer's `menuIndex` and `hudIndex`.
enum class OfferLook { Welcome, Weekend, Wishes };

/// The term for a product's name.
std::string ProductTerm(const std::string& productId);

/// The bundles, the merge items in stock, and the gem prices of hearts and powerups.
ShopBundleHolderSciptable& ShopCatalogue();
BalloonScriptable& BalloonOffers();

/// The timed offers that the game ships with, until a remote record replaces them.
std::vector<ShopResourceBundle> AuthoredOffers();
/// What a player who is about to lose is offered.
ShopResourceBundle RescueBundle();

/// Lets remote records name the offers' schedules and windows.
void PublishOfferRules();
