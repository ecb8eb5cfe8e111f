#pragma once

#include "match3/engine/grid/Grid.hpp"
#include "match3/obstacles/Clay.hpp"
#include "match3/obstacles/FloorLayers.hpp"
#include "match3/obstacles/Shelf.hpp"
#include "match3/presentation/borders/ContextualBorderManager.hpp"
#include "match3/presentation/borders/ContextualTextureManager.hpp"
#include "match3/presentation/graphics/GridContentGraphic.hpp"

// What makes a region of each kind, and when it may have changed. `Drawer` is the border or the texture manager, which
// go by the same rules.

/// Follows whichever `Content` the graphic on its object is applied to.
template <class Drawer, class Content>
class ContentRegion : public Drawer {
public:
    void HandleCreated() override {
        Drawer::HandleCreated();
        auto& graphic = this->Object().template Get<IGridContentGraphic>();
        graphic.Applied.Add(*this, &ContentRegion::OnApplied);
        graphic.Unapplied.Add(*this, &ContentRegion::OnUnapplied);
    }

protected:
    virtual void OnApplied(IGridContent& applied) {
        content = dynamic_cast<Content*>(&applied);
        this->TryRefresh();
    }

    virtual void OnUnapplied() { content = nullptr; }
    virtual bool Joins(const Match3::GridCell& neighbour) const = 0;

    Match3::GridCell* OwnCell() const { return content ? content->GridCell() : nullptr; }

    Ref<Content> content;

private:
    Vector2Int Coordinates() const final { return OwnCell() ? OwnCell()->Coordinates() : Vector2Int(0); }

    bool Exists(int x, int y) const final {
        const Match3::GridCell* cell = OwnCell() ? OwnCell()->Grid().Item(x, y) : nullptr;
        return cell && Joins(*cell);
    }
};

/// Items of one kind that share an id.
template <class Drawer, class Item>
class GroupRegion : public ContentRegion<Drawer, Item> {
protected:
    const Item* MemberIn(const Match3::GridCell& cell) const {
        const auto* item = dynamic_cast<const Item*>(cell.Item());
        return item && item->Id() == this->content->Id() ? item : nullptr;
    }

private:
    bool CanRefresh() const final { return this->OwnCell() != nullptr; }
    bool CanShow() const final { return true; }
};

template <class Drawer>
class ClayRegion : public GroupRegion<Drawer, Clay> {
    using Base = GroupRegion<Drawer, Clay>;

    void OnApplied(IGridContent& applied) override {
        Base::OnApplied(applied);
        if (this->content) {
            this->content->AdjacentClayCleared.Add(*this, &ClayRegion::OnAdjacentClayCleared);
        }
    }

    void OnUnapplied() override {
        if (this->content) {
            this->content->AdjacentClayCleared.Remove(*this, &ClayRegion::OnAdjacentClayCleared);
        }
        Base::OnUnapplied();
    }

    void OnAdjacentClayCleared() { this->TryRefresh(); }

    bool Joins(const Match3::GridCell& neighbour) const override {
        const Clay* clay = this->MemberIn(neighbour);
        return clay && clay->CurrentCount() > 0;
    }
};

/// A floor layer, which looks again when a layer of its kind changes on its own cell or on one around it.
template <class Drawer, class Layer>
class FloorRegion : public ContentRegion<Drawer, Layer> {
public:
    void HandleEnabled() override {
        Drawer::HandleEnabled();
        Worn().Add(*this, &FloorRegion::OnAnyWorn);
        Layer::GridCellSet.Add(*this, &FloorRegion::OnAnyGridCellSet);
        this->TryRefresh();
    }

    void HandleDisabled() override {
        Worn().Remove(*this, &FloorRegion::OnAnyWorn);
        Layer::GridCellSet.Remove(*this, &FloorRegion::OnAnyGridCellSet);
    }

private:
    /// The class-wide event of a layer being worn down.
    virtual Event<Layer&>& Worn() const = 0;

    bool CanRefresh() const final { return static_cast<bool>(this->content); }

    void OnAnyWorn(Layer& other) { OnAnyStateChanged(other, other.GridCell()); }

    void OnAnyGridCellSet(Layer& other, Match3::GridCell* previous, Match3::GridCell* current) {
        OnAnyStateChanged(other, current ? current : previous);
    }

    void OnAnyStateChanged(Layer& other, const Match3::GridCell* cell) {
        if (this->content == &other || (cell && IsAround(*cell))) {
            this->TryRefresh();
        }
    }

    bool IsAround(const Match3::GridCell& cell) const {
        const Match3::GridCell* own = this->OwnCell();
        const Vector2Int distance = own ? glm::abs(cell.Coordinates() - own->Coordinates()) : Vector2Int(0);
        return std::max(distance.x, distance.y) == 1;
    }
};

/// Ice that is at least so many layers thick. Each layer has managers of its own.
template <class Drawer>
class IceRegion : public FloorRegion<Drawer, Ice> {
public:
    int targetCount = 0;

private:
    Event<Ice&>& Worn() const override { return Ice::CountChanged_Static; }
    bool CanShow() const override { return IsThickEnough(this->content.Get()); }

    bool Joins(const Match3::GridCell& neighbour) const override {
        return IsThickEnough(dynamic_cast<const Ice*>(neighbour.Underlay()));
    }

    bool IsThickEnough(const Ice* ice) const { return ice && ice->CurrentCount() >= targetCount; }
};

class ClayBorderManager final : public ClayRegion<ContextualBorderManager> {};
class ClayTextureManager final : public ClayRegion<ContextualTextureManager> {};
class IceBorderManager final : public IceRegion<ContextualBorderManager> {};

class IceTextureManager final : public IceRegion<ContextualTextureManager> {
public:
    Ref<SceneObject> concaveCornerOverlayParent;

private:
    SceneObject& GetParentForConcaveCornerOverlay(SceneObject&) const override { return *concaveCornerOverlayParent; }
};

/// A shelf stays in its region for as long as it is on the board, cleared or not.
class ShelfBorderManager final : public GroupRegion<ContextualBorderManager, Shelf> {
    bool Joins(const Match3::GridCell& neighbour) const override { return MemberIn(neighbour) != nullptr; }
};

class HoneyBorderManager final : public FloorRegion<ContextualBorderManager, Honey> {
    Event<Honey&>& Worn() const override { return Honey::Clearing; }
    bool CanShow() const override { return static_cast<bool>(content); }

    bool Joins(const Match3::GridCell& neighbour) const override {
        const auto* honey = dynamic_cast<const Honey*>(neighbour.Underlay());
        return honey && honey->Object().IsActiveSelf();
    }
};
