#pragma once

#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"

/// Random orders of, and picks from, any sequence. The sequence itself is left as it is.
namespace EnumerableExtension {

template <class Sequence>
auto Shuffle(const Sequence& sequence) {
    std::vector shuffled(std::begin(sequence), std::end(sequence));
    Random::Shuffle(shuffled);
    return shuffled;
}

/// `count` different elements, or all of them when there are fewer.
template <class Sequence>
auto PickRandom(const Sequence& sequence, int count) {
    auto picked = Shuffle(sequence);
    picked.erase(picked.begin() + Math::Clamp(count, 0, Lists::Count(picked)), picked.end());
    return picked;
}

/// Fails for an empty sequence.
template <class Sequence>
auto PickRandom(const Sequence& sequence) {
    return PickRandom(sequence, 1).at(0);
}

}  // namespace EnumerableExtension
