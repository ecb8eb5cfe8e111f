#pragma once

class Camera;
class Match3Runner;
class Scene;
class SceneObject;

namespace DrelkAssets::GameManagement {
class GameStateManager;
}

/// The layer of the cells' colliders, for whatever else picks a cell with a ray.
constexpr int kBoardCellLayer = 8;

/// What a board needs of its scene.
struct BoardStage {
    /// The main camera, with its shaker.
    Camera& camera;
    DrelkAssets::GameManagement::GameStateManager& gameState;
};

/// Adds the camera, the game state, the effects table and the cover. A scene has one stage, however many boards come
/// and go on it.
BoardStage AddBoardStage(Scene& scene);

/// Makes the object a playable board, one unit a cell and centred on the object. It has no helper powerups, and stays
/// empty until it is given a level.
Match3Runner& AttachBoard(SceneObject& root);

/// Keeps the board in the camera's view, clear of the bars at the top and the bottom of the screen.
void FrameBoard(Match3Runner& runner, Camera& camera);
