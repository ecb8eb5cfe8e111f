#pragma once

#include "match3/obstacles/common/Obstacle.hpp"

/// An obstacle of the kind `T` that takes a number of hits.
template <class T, class Base = Obstacle>
class CountedObstacle : public Base, public IGridAttackable {
public:
    /// At creation too.
    Event<T&> CountChanged;
    /// On every hit, after the count has gone down.
    Event<T&> Exploded;

    int CurrentCount() const { return _currentCount; }
    int IdealAttackerCount() const override { return _currentCount; }

protected:
    T& Self() { return static_cast<T&>(*this); }

    void SetCurrentCount(int count) {
        _currentCount = count;
        CountChanged.Raise(Self());
    }

    /// True when that was the last one.
    bool LoseLayer() {
        SetCurrentCount(_currentCount - 1);
        Exploded.Raise(Self());
        return _currentCount <= 0;
    }

private:
    int _currentCount = 0;
};
