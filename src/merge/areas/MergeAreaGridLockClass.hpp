#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"

#include <string>

class MergeGridCell;

/// One locked cell of an area: the item behind it, the stars that it needs, and the saved count of those it has.
class MergeAreaGridLockClass : public Referent {
public:
    int starAmountTotal = 0;
    MergeItemInfoClass item;
    Ref<MergeGridCell> gridCell;
    Event<> OnEditEvent;

    /// Names its saved count, and has the present handlers of `onEdit` hear of every change.
    void SetInitialData(std::string areaSaveKey, int index, const Event<>& onEdit);
    std::string SaveKey_starFilled() const;
    int starAmountFilled() const;
    void SetStarAmountFilled(int amount);
    bool IsLock() const { return starAmountFilled() < starAmountTotal; }

    /// Stars that are on their way count, so a lock never gets more than it needs.
    bool CanAddStar(int amount) const { return starAmountTotal - starAmountFilled() - starComingAmount >= amount; }
    void AddStarComing(int amount) { starComingAmount += amount; }
    void RemoveStarComing(int amount) { starComingAmount -= amount; }
    void AddStarReceived(int amount) { SetStarAmountFilled(starAmountFilled() + amount); }

    /// Locks the cell.
    void AddItem(const Event<>& onChange);

private:
    std::string parentSaveKey;
    int itemIndex = 0;
    int starComingAmount = 0;
};
