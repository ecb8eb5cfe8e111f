#pragma once

class Camera;
class MergeGridCell;
class MergeGridMaster;
class MergeGridTouch;
class Scene;
class SceneObject;

/// The map of the home scene, for the recipes that refer to it.
struct Garden {
    /// The world canvas. Whatever is touched on the map must lie below it.
    SceneObject& map;
    MergeGridTouch& touch;
    MergeGridMaster& board;

    /// A cell of the first bed, counted from 0 at its top left.
    MergeGridCell& CourtyardCell(int column, int row) const;
};

Camera& AddGardenCamera(Scene& scene);
/// The scenery, the areas, the merge board and its touch handling.
Garden AddGarden(Scene& scene, Camera& camera);
