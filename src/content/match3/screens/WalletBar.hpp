#pragma once

class SceneObject;

/// The player's coins and gems along the top of the screen, above any dialog: where rewards fly to, and what prices are
/// weighed against. It starts hidden and takes no touches.
SceneObject& AddWalletBar(SceneObject& canvas);
