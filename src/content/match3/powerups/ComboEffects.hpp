#pragma once

class FxProvider;

/// What two powerups show while they become one combo, and how the greatest of them go off.
void FillComboEffects(FxProvider& fx);
