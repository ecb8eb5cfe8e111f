#pragma once

#include "match3/presentation/graphics/GridContentGraphic.hpp"

class Sortable;

/// Mirrors an item's `OnTop`, which lifts it over its neighbours.
class GridItemGraphicOnTopManager : public GridContentGraphicFollower<IGridItem> {
public:
    bool OnTop() const { return _onTop; }
    void SetOnTop(bool onTop);

protected:
    virtual void SetOnTop_Internal(bool onTop) = 0;

private:
    void Follow(IGridItem& item) final;
    void Unfollow(IGridItem& item) final;

    bool _onTop = false;
};

/// Switches the order of the graphic's sorting group or, without one, of its first sprite.
class GridItemGraphicOnTopManager_2D final : public GridItemGraphicOnTopManager {
public:
    int defaultSortingOrder = 0;
    int onTopSortingOrder = 0;

    void HandleCreated() override;

private:
    void SetOnTop_Internal(bool onTop) override;

    Ref<Sortable> sorted_;
};

/// Moves part of the graphic between two local positions.
class GridItemGraphicOnTopManager_3D final : public GridItemGraphicOnTopManager {
public:
    Ref<SceneObject> content;
    Vector3 defaultPosition;
    Vector3 onTopPosition = Math::kUp * 0.5f;

private:
    void SetOnTop_Internal(bool onTop) override { content->SetLocalPosition(onTop ? onTopPosition : defaultPosition); }
};
