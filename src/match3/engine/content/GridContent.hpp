#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "match3/engine/content/IGridContent.hpp"
#include "match3/engine/grid/GridCell.hpp"

/// What content of all three layers shares: it comes from a pool, and knows its cell.
template <class Layer>
class PooledGridContent : public PooledComponent, public Layer {
public:
    SceneObject& Object() const final { return Component::Object(); }

    Match3::GridCell* GridCell() const override { return gridCell_.Get(); }
    void SetGridCell(Match3::GridCell* cell) override { gridCell_ = cell; }

protected:
    /// Called on a template: an active instance from its pool, at full size and in this pose.
    template <class T>
    T& CreateAt(Vector3 position, Quaternion rotation, SceneObject& parent) {
        T& instance = Get<T>(/*enable=*/true);
        SceneObject& object = instance.Object();
        object.SetParent(parent);
        object.SetPosition(position);
        object.SetLocalScale(1);
        object.SetRotation(rotation);
        return instance;
    }

private:
    Ref<Match3::GridCell> gridCell_;
};

/// The base of floor layers.
class GridUnderlay : public PooledGridContent<IGridUnderlay> {};

/// The base of covers.
class GridOverlay : public PooledGridContent<IGridOverlay> {};

/// The base of items. It keeps the flags by which the board tells an item's graphic how to look.
class GridItem : public PooledGridContent<IGridItem> {
public:
    bool OnTop() const final { return onTop_; }
    void SetOnTop(bool onTop) final;
    float Highlight() const final { return highlight_; }
    void SetHighlight(float highlight) final;
    bool Glow() const final { return glow_; }
    void SetGlow(bool glow) final;
    float FallSpeed() const final { return fallSpeed_; }
    void SetFallSpeed(float speed) final { fallSpeed_ = speed; }

    void OnGravityApplied() override;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    bool onTop_ = false;
    float highlight_ = 0;
    bool glow_ = false;
    float fallSpeed_ = 0;
};
