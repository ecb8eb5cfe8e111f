#pragma once

class RewardScreen;
class SceneObject;

namespace Widgets {
struct Dialog;
}

/// The banner of a won level, and the rewards that follow its finish bonus.
void AddWinScreens(SceneObject& canvas, SceneObject& walletBar);

/// Gives a reward screen its rows and its button, in a dialog that has room for a picture above them. The dialog's
/// shade outlasts the screen, to cover the scene until it is left. Returns the inset that holds the rows.
SceneObject& SetUpRewardScreen(RewardScreen& screen, const Widgets::Dialog& dialog, SceneObject& walletBar);
