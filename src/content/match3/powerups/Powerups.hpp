#pragma once

class GridContentProvider;

/// Adds the templates of the four powerups.
void AddPowerupTemplates(GridContentProvider& provider);
