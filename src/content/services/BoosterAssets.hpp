/*
 * Gives access to the shared data assets of the four boosters.
 */
#pragma once

#include "match3/powerups/boosters/BoosterData.hpp"

BoosterData_CellExploder& HammerData();
BoosterData_RowExploder& GunData();
BoosterData_ColumnExploder& AnvilData();
BoosterData_Shuffle& ShuffleData();
