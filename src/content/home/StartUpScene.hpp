#pragma once

class Scene;

/// The title over the garden, while the first real scene loads.
void BuildStartUpScene(Scene& scene);
