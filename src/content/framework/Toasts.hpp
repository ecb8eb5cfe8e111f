#pragma once

class ToastPref;

ToastPref& ToastTemplate();

/// Gives the run its toast manager, on a canvas above the whole game.
void CreateToastManager();
