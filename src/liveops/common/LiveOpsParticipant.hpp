#pragma once

#include "platform/storage/JsonRecord.hpp"

#include <memory>
#include <string>
#include <vector>

/// The player or a rival, in an event or on the weekly leaderboard.
struct LiveOpsParticipantData {
    /// Its identity within the roster, whatever its place in the list.
    int index = 0;
    int avatarIndex = 0;
    int frameIndex = 0;
    bool isPlayer = false;
    std::string name;
    // Each event gives these its own meaning.
    int data1 = 0;
    int data2 = 0;
    /// The score as it stands, and as it was last shown.
    int score1 = 0;
    int score2 = 0;

    JSON_RECORD(index, avatarIndex, frameIndex, isPlayer, name, data1, data2, score1, score2)
};

/// Rows and figures share their entry with the roster, and may outlast it.
using LiveOpsParticipant = std::shared_ptr<LiveOpsParticipantData>;

/// Everyone who takes part in one running of an event.
struct LiveOpsParticipantRoster {
    std::vector<LiveOpsParticipant> _roster;

    /// Whether it has a player, no gaps and no two entries with one index, any of which a damaged save may lack.
    bool IsSound() const;
    /// Null without one.
    LiveOpsParticipant Player() const;
    /// The highest first. Equals keep their order.
    std::vector<LiveOpsParticipant> OrderedBy(int LiveOpsParticipantData::* score) const;

    void Shuffle();
    void ChangePlayerIndex(int newIndex);

    JSON_RECORD(_roster)
};
