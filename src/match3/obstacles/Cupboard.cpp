/*
 * Turns matches beside the cupboard and attacks on it into hits, which meet in TakeHit; a match
 * passes no attacker. Open records the attacker and the time, so that TakeHit can tell the rest of
 * the opening blow from a new one. The attacker is forgotten when its AttackFinished event
 * arrives.
 */
#include "match3/obstacles/Cupboard.hpp"

Cupboard& Cupboard::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& cupboard = Spawn<Cupboard>(position, rotation, parent);
    cupboard._isOpen = false;
    cupboard.ForgetOpeningAttacker();
    cupboard.SetCurrentCupCount(CUP_COUNT);
    return cupboard;
}

bool Cupboard::Click() {
    Clicked.Raise(*this);
    return false;
}

void Cupboard::OnPlaced() {
    LargeObstacle::OnPlaced();
    adjacentCells.ListenTo(AdjacentCells());
}

void Cupboard::AdjacentCellMatchingEventHandler() {
    if (!IsCovered()) {
        TakeHit(nullptr);
    }
}

void Cupboard::TakeHit(IGridAttacker* attacker) {
    if (!_isOpen) {
        Open(attacker);
        return;
    }
    // A flying clearer is exempt, so its later hits count even if it opened the cupboard.
    const bool isStillOpening = attacker && openingAttacker == attacker && !IsFlyingClearer(*attacker);
    // The time check also covers matches, which have no attacker: opened at 12.5, the cupboard
    // ignores another hit at 12.5, while one at 12.6 takes the cups from 8 to 7.
    if (isStillOpening || Time::Now() == openTime) {
        return;
    }
    SetCurrentCupCount(_currentCupCount - 1);
    CupCleared_Static.Raise(*this);
    if (_currentCupCount <= 0) {
        Clear();
    }
}

void Cupboard::Open(IGridAttacker* attacker) {
    openingAttacker = attacker;
    if (attacker) {
        attacker->AttackFinished.Add(*this, &Cupboard::OnOpeningAttackerAttackFinished);
    }
    _isOpen = true;
    Opened.Raise(*this);
    openTime = Time::Now();
}

void Cupboard::ForgetOpeningAttacker() {
    if (IGridAttacker* attacker = std::exchange(openingAttacker, nullptr).Get()) {
        attacker->AttackFinished.Remove(*this, &Cupboard::OnOpeningAttackerAttackFinished);
    }
}

void Cupboard::SetCurrentCupCount(int count) {
    _currentCupCount = count;
    CupCountChanged.Raise(*this);
}

void Cupboard::Clear() {
    Object().SetActive(false);
    Cleared.Raise(*this);
    Cleared_Static.Raise(*this);
    Vacate();
    adjacentCells.Stop();
}
