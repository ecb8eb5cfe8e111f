/*
 * Stores the glow and passes it to the subclass; Follow subscribes, then applies the item's
 * present glow at once.
 */
#include "match3/presentation/graphics/GridItemGraphicGlowManager.hpp"

void GridItemGraphicGlowManager::SetGlow(bool glow) {
    _glow = glow;
    SetGlow_Internal(glow);
}

void GridItemGraphicGlowManager::Follow(IGridItem& item) {
    item.GlowChanged.Add(*this, &GridItemGraphicGlowManager::SetGlow);
    SetGlow(item.Glow());
}

void GridItemGraphicGlowManager::Unfollow(IGridItem& item) {
    item.GlowChanged.RemoveAll(*this);
}
