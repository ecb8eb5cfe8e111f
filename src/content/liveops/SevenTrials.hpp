#pragma once

class LiveOpsScriptable_VictoryRoad;

/// A hundred players cross the garden's pool on stepping stones, a won level for each, to share its treasure.
LiveOpsScriptable_VictoryRoad& SevenTrials();
