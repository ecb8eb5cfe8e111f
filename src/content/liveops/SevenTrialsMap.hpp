#pragma once

class LiveOpsMenu_VictoryRoadGraphic;
struct EventScreen;

/// Draws the pool, its stones and the pavilion, and gives the graphic its places and its crowd.
void AddTrialsMap(const EventScreen& screen, LiveOpsMenu_VictoryRoadGraphic& graphic);
