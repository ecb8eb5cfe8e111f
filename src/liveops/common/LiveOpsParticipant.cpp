/*
 * Checks, orders and rearranges the entries of a roster. Ordering works on a copy of the list that
 * shares its entries, while shuffling and moving the player change the roster itself but no
 * entry's index.
 */
#include "liveops/common/LiveOpsParticipant.hpp"

#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"

#include <algorithm>

bool LiveOpsParticipantRoster::IsSound() const {
    // Gaps are ruled out first, because the search for the player looks into every entry it
    // passes.
    if (Lists::Contains(_roster, nullptr) || Player() == nullptr) {
        return false;
    }
    // Entries are found by their indexes: two that shared one would be taken for each other, the player included.
    std::vector<int> indexes;
    for (const LiveOpsParticipant& entry : _roster) {
        indexes.push_back(entry->index);
    }
    std::ranges::sort(indexes);
    return std::ranges::adjacent_find(indexes) == indexes.end();
}

LiveOpsParticipant LiveOpsParticipantRoster::Player() const {
    const auto player = std::ranges::find_if(_roster, &LiveOpsParticipantData::isPlayer);
    return player == _roster.end() ? nullptr : *player;
}

std::vector<LiveOpsParticipant> LiveOpsParticipantRoster::OrderedBy(int LiveOpsParticipantData::* score) const {
    std::vector<LiveOpsParticipant> ordered = _roster;
    std::ranges::stable_sort(ordered, std::greater(), score);
    return ordered;
}

void LiveOpsParticipantRoster::Shuffle() {
    Random::Shuffle(_roster);
}

void LiveOpsParticipantRoster::ChangePlayerIndex(int newIndex) {
    if (const LiveOpsParticipant player = Player()) {
        Lists::Remove(_roster, player);
        // The limit is counted after the removal: in a roster of 5, a place of 9 becomes 4, the
        // last, and -1 becomes 0.
        _roster.insert(_roster.begin() + std::clamp(newIndex, 0, Lists::Count(_roster)), player);
    }
}
