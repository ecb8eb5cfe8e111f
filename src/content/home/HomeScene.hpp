#pragma once

class Scene;

/// The garden with its merge board, and the HUD and menus over it.
void BuildHomeScene(Scene& scene);
