#pragma once

class MergeMenu_Shop;
class SceneObject;

/// The whole shop, over all of a canvas.
MergeMenu_Shop& AddShopMenu(SceneObject& menus);

/// Only what is sold for money, for a scene without the garden: `ButtonShopPurchase` of the home events opens it. The
/// scene needs the timer tick, the loading sign and the reward layer.
MergeMenu_Shop& AddGemShop(SceneObject& menus);
