/*
 * Stores an item's on-top flag and, for 2D graphics, turns it into a sorting order; Follow applies
 * the present flag right after subscribing.
 */
#include "match3/presentation/graphics/GridItemGraphicOnTopManager.hpp"

#include "platform/render/SpriteRenderer.hpp"

void GridItemGraphicOnTopManager::SetOnTop(bool onTop) {
    _onTop = onTop;
    SetOnTop_Internal(onTop);
}

void GridItemGraphicOnTopManager::Follow(IGridItem& item) {
    item.OnTopChanged.Add(*this, &GridItemGraphicOnTopManager::SetOnTop);
    SetOnTop(item.OnTop());
}

void GridItemGraphicOnTopManager::Unfollow(IGridItem& item) {
    item.OnTopChanged.RemoveAll(*this);
}

void GridItemGraphicOnTopManager_2D::HandleCreated() {
    GridItemGraphicOnTopManager::HandleCreated();
    sorted_ = Object().FindInChildren<SortingGroup>();
    // SetOnTop_Internal uses the result without a test, so the graphic needs one of the two.
    if (!sorted_) {
        sorted_ = Object().FindInChildren<SpriteRenderer>();
    }
}

void GridItemGraphicOnTopManager_2D::SetOnTop_Internal(bool onTop) {
    sorted_->sortingOrder = onTop ? onTopSortingOrder : defaultSortingOrder;
}
