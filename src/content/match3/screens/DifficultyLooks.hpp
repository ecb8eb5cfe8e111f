#pragma once

class Image;
class SceneObject;
class Text;

namespace Widgets {
struct Dialog;
}

// Each makes one part of the interface follow the level's difficulty: hard levels are red, and super hard ones purple.
// The level is that of the scene's board, unless the managing object has a provider of its own.

void DressGoalPanel(SceneObject& manager, Image& panel, Image& medallion, Text& moves);
void DressDialog(SceneObject& manager, const Widgets::Dialog& dialog, Image& inset);
void DressVictoryRibbon(SceneObject& manager, Image& ribbon);
void DressOutOfMovesBand(SceneObject& manager, Image& band, Text& label);
