#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Kit {

/// Lines up waiting items, such as customers, on a row of spots, front first. Each newcomer takes the next spot;
/// when one leaves, everyone behind it is told the spot one place forward. A game derives it for its item type and
/// moves its items itself when told. Items beyond the last spot share it.
template <class T>
class WaitingQueue : public Component {
public:
    /// The spots, front first.
    std::vector<Ref<SceneObject>> waitingPositions;
    /// The items, front first.
    std::vector<Ref<T>> waitingItems;

    bool HasFreeWaitingPosition() const { return waitingItems.size() < waitingPositions.size(); }
    int WaitingCount() const { return static_cast<int>(waitingItems.size()); }

    /// Puts the item at the back of the queue and gives the spot that it is to walk to.
    virtual SceneObject& GetWaitingPosition(T& item) {
        SceneObject& spot = GetQueuePosition(WaitingCount());
        waitingItems.push_back(item);
        return spot;
    }

    /// Takes the item out of the queue and moves up everyone behind it. One that is not in the queue changes nothing.
    void LeaveWaitingPosition(T& item) {
        const auto leaving = std::find(waitingItems.begin(), waitingItems.end(), Ref<T>(item));
        if (leaving == waitingItems.end()) {
            return;
        }
        // Those behind are told in turn, each of the place that it holds when its turn comes, for they may join and
        // leave as they are told.
        const std::vector<Ref<T>> behind(std::next(leaving), waitingItems.end());
        waitingItems.erase(leaving);
        OnCustomerLeaveWaitingPoint(item);
        for (const Ref<T>& moving : behind) {
            const auto now = std::find(waitingItems.begin(), waitingItems.end(), moving);
            if (T* live = moving.Get(); live && now != waitingItems.end()) {
                OnQueuePositionUpdate(*live, GetQueuePosition(static_cast<int>(now - waitingItems.begin())));
            }
        }
    }

    void AddQueuePosition(SceneObject& position) { waitingPositions.emplace_back(position); }

    /// The spot at `index`, kept within the row.
    SceneObject& GetQueuePosition(int index) const {
        if (waitingPositions.empty()) {
            throw std::out_of_range("a waiting queue has no spots");
        }
        const int last = static_cast<int>(waitingPositions.size()) - 1;
        return *waitingPositions[static_cast<std::size_t>(std::clamp(index, 0, last))];
    }

    /// Moves the item to its new spot.
    virtual void OnQueuePositionUpdate(T& item, SceneObject& position) = 0;
    virtual void OnCustomerLeaveWaitingPoint(T& /*item*/) {}
};

}  // namespace Kit
