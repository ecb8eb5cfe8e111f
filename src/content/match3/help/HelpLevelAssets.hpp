#pragma once

namespace HelpLevels {
class HelpLevelsData;
}

/// Pesteh's mishaps, by the main levels before which they are offered.
HelpLevels::HelpLevelsData& HelpLevelList();
