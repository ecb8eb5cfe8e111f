#pragma once

#include "content/theme/Box.hpp"

class OffSignDisplayer;
class PermissionConditionScriptable;
class ShopBundleOfferDisplayer;
class ShopBundleOfferPurchase;

// The pieces of the shop that other screens use too.

/// Whether today's free chest is still to be taken.
PermissionConditionScriptable& FreeChestPermission();

ShopBundleOfferPurchase& OfferPurchaseTemplate();

/// Shows rewards in rows that fill the box, as large as there is room for.
ShopBundleOfferDisplayer& AddOfferDisplayer(SceneObject& parent, Widgets::Box box);

/// A red rosette for a discount, about 200 across.
OffSignDisplayer& AddOffSign(SceneObject& parent, Widgets::Box box);
