#pragma once

#include "match3/engine/content/GridClickable.hpp"
#include "match3/obstacles/common/CountedObstacle.hpp"

/// An obstacle of the kind `T` that loses a layer to every hit and leaves with the last.
template <class T>
class LayeredBlock : public CountedObstacle<T>, public IGridClickable<T> {
public:
    /// Just before it hides.
    static inline StaticEvent<T&> Cleared_Static;

    /// The layers that it was created with.
    int MaxCount() const { return _maxCount; }

    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) final { Explode(); }

    bool Click() final {
        this->Clicked.Raise(this->Self());
        return false;
    }

protected:
    T& WithLayers(int count) {
        _maxCount = count;
        this->SetCurrentCount(count);
        return this->Self();
    }

    void Explode() {
        if (this->LoseLayer()) {
            ReportCleared();
            this->LeaveBoard();
        }
    }

    virtual void ReportCleared() { Cleared_Static.Raise(this->Self()); }

private:
    int _maxCount = 0;
};

/// A crate, which any match beside it damages.
class Block final : public LayeredBlock<Block> {
public:
    ItemTypeEnum Type() const override { return ItemTypeEnum::Block; }
    Block& Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) override;

private:
    void OnMatching(const Gameplay::Match& match) override;
};

/// A block that only matches of its own colour damage.
class ColorBlock final : public LayeredBlock<ColorBlock> {
public:
    Event<ColorBlock&> ColorGroupSet;

    ItemTypeEnum Type() const override { return ItemTypeEnum::ColorBlock; }
    Match3::ColorMask ColorGroup() const { return _colorGroup; }
    ColorBlock& Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) override;

private:
    void OnMatching(const Gameplay::Match& match) override;

    Match3::ColorMask _colorGroup = Match3::ColorUtility::NONE;
};

/// A block that no match damages.
class StoneStatue final : public LayeredBlock<StoneStatue> {
public:
    ItemTypeEnum Type() const override { return ItemTypeEnum::StoneStatue; }
    StoneStatue& Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) override;
};

/// A layered obstacle that falls and swaps like a piece. Matches pass it by while it is being swapped.
template <class T, ItemTypeEnum kType, int kLayers>
class LooseBlock : public LayeredBlock<T> {
public:
    static constexpr int MAX_COUNT = kLayers;

    /// On the last hit, before `Cleared_Static`.
    Event<T&> FullyExploded;

    ItemTypeEnum Type() const final { return kType; }

    IGridItem& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) final {
        return this->template Spawn<T>(position, rotation, parent).WithLayers(MAX_COUNT);
    }

private:
    void OnMatching(const Gameplay::Match& match) final {
        if (this->IsTouchedBy(match) && !this->IsSwapping()) {
            this->Explode();
        }
    }

    void ReportCleared() final {
        FullyExploded.Raise(this->Self());
        LayeredBlock<T>::ReportCleared();
    }
};

class Egg final : public LooseBlock<Egg, ItemTypeEnum::Egg, 3> {};

class Vase final : public LooseBlock<Vase, ItemTypeEnum::Vase, 2> {};
