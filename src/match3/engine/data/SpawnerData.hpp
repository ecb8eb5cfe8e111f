#pragma once

#include "match3/engine/kinds/ColorUtility.hpp"
#include "match3/engine/kinds/ContentKinds.hpp"

#include <vector>

/// The refill rule of a spawner cell. Each such cell uses up a copy of its own.
struct SpawnerData {
    struct SpawnData {
        enum class Mode {
            Sequential = 0,  ///< Waits for its turn, then spawns with `probability` on each refill.
            Random = 1,      ///< Is drawn from among the random entries around it, with `probability` as its weight.
        };

        ItemTypeEnum itemType = ItemTypeEnum::Dot;
        BiDirectionEnum biDirection = BiDirectionEnum::Horizontal;
        /// Negative lets the board choose.
        Match3::ColorMask color = -1;
        /// How many items this entry still has to give.
        int count = 1;
        float probability = 1.0f;
        Mode mode = Mode::Sequential;
    };

    /// Colours this spawner never gives, besides those the level rules out.
    std::vector<Match3::ColorMask> disallowedColors;
    std::vector<SpawnData> spawnDatas;
};
