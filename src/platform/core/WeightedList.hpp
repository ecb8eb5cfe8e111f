/*
 * Keeps a running total beside each item, so that a draw is a single mark compared with those
 * totals in order.
 */
#pragma once

#include "platform/core/Failures.hpp"
#include "platform/core/Random.hpp"

#include <vector>

/// Draws items with chances in proportion to their weights. When no weight is above 0, all are equally likely.
template <class T>
class WeightedList {
public:
    void Add(T item, float weight) {
        total_ += weight > 0 ? weight : 0;
        entries_.push_back({std::move(item), total_});
    }

    void Clear() {
        entries_.clear();
        // Left over, the old total would widen the first new item's share.
        total_ = 0;
    }

    bool IsEmpty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }

    const T& Next() const {
        if (entries_.empty()) {
            Fail("Drew from an empty weighted list");
        }
        const double mark = Random::Source().NextDouble() * total_;
        for (const Entry& entry : entries_) {
            // Weights 1, 0 and 3 give totals 1, 1 and 4: a mark of 0.5 takes the first item and 1
            // the third. The second can never match.
            if (mark < entry.runningTotal) {
                return entry.item;
            }
        }
        return Random::Pick(entries_).item;
    }

private:
    struct Entry {
        T item;
        double runningTotal;
    };

    std::vector<Entry> entries_;
    double total_ = 0;
};
