#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// `count` plus `change`, held within the range of an int. Play never gets near its ends, but a damaged save can
/// start a count there, and running past them would turn a fortune into a debt.
inline int AddToSavedCount(int count, int change) {
    constexpr std::int64_t kLeast = std::numeric_limits<int>::min();
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::int64_t{count} + change, kLeast, kMost));
}
