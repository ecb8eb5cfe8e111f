#pragma once

class Scene;

/// Has the curtains of a few levels drawn beyond the cells that they cover. Add it after the board.
void AddCurtainOffsets(Scene& scene);
