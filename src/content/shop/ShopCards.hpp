#pragma once

#include "platform/core/Math.hpp"

class ShopBundleMergePref;
class ShopBundleViewBase;
class ShopBundleView_FreeChest;

constexpr Vector2 kWideCardSize{1000, 390};
constexpr Vector2 kSmallCardSize{324, 420};
/// The button that unfolds the shop hangs this far into the room below its grid.
constexpr float kShowMoreHeight = 136;

ShopBundleViewBase& BundleCardTemplate();
ShopBundleViewBase& GemCardTemplate();
ShopBundleView_FreeChest& FreeChestCardTemplate();
ShopBundleViewBase& ShowMoreCardTemplate();
ShopBundleMergePref& MergeItemCardTemplate(bool isRare);
