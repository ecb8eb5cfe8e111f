#pragma once

#include "content/theme/Box.hpp"

class Button;
class OffSignDisplayer;
class PermissionConditionScriptable;
class ShopBundleOfferDisplayer;
class ShopBundleOfferPurchase;
class ShopBundlePurchase;

// The pieces of the shop that other screens use too.

/// Whether today's free chest is still to be taken.
PermissionConditionScriptable& FreeChestPermission();

void SetUpPurchase(ShopBundlePurchase& purchase);
ShopBundleOfferPurchase& OfferPurchaseTemplate();

/// Named "Buy". Its label is left for the store's price.
Button& AddPriceButton(SceneObject& parent, Widgets::Box box);

/// Shows rewards in rows that fill the box, as large as there is room for.
ShopBundleOfferDisplayer& AddOfferDisplayer(SceneObject& parent, Widgets::Box box);

/// A tilted red rosette, about 200 across.
SceneObject& AddSeal(SceneObject& parent, Widgets::Box box);
/// The same with a discount on it.
OffSignDisplayer& AddOffSign(SceneObject& parent, Widgets::Box box);
