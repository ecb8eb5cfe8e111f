#include "content/match3/help/HelpLevelAssets.hpp"

#include "match3/level/help/HelpLevelsData.hpp"

HelpLevels::HelpLevelsData& HelpLevelList() {
    return Assets::Define<HelpLevels::HelpLevelsData>("HelpLevels");
}
