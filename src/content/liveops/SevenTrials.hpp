#pragma once

class LiveOpsScriptable_VictoryRoad;

/// Ten players cross the garden's pool on stepping stones, a won level for each, to share the pavilion's treasure.
LiveOpsScriptable_VictoryRoad& SevenTrials();
