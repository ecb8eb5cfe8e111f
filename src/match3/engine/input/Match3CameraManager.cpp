/*
 * Sizes each camera's view to hold the board with its border, at the start and again when the
 * screen size changes.
 */
#include "match3/engine/input/Match3CameraManager.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Fitters.hpp"

void Match3CameraManager::HandleStarted() {
    if (!match3Runner->HasGeneratedGrid()) {
        // Leaves the screen size unrecorded, so HandleFrame tries again as long as the two differ.
        return;
    }
    framedScreenSize_ = Screen::Size();
    for (const auto& camera : cameras) {
        Frame(*camera);
    }
    if (renderAspectRatioFitter) {
        const Grid& grid = match3Runner->Grid();
        renderAspectRatioFitter->aspectRatio = static_cast<float>(grid.Width()) / static_cast<float>(grid.Height());
    }
}

void Match3CameraManager::HandleFrame() {
    if (Screen::Size() != framedScreenSize_) {
        HandleStarted();
    }
}

void Match3CameraManager::Frame(Camera& camera) const {
    const Grid& grid = match3Runner->Grid();
    Vector2 span = Vector2(grid.Width(), grid.Height()) + border;
    if (!camera.targetTexture) {
        // Turns the width into the view height it needs. For 9 by 9 cells, border 1, aspect 0.5
        // and height share 0.8, the width needs 20 and the height 12.5, so the size is 10.
        span.x = std::max(span.x, static_cast<float>(fewestColumnsInView) + border) / camera.Aspect();
        span.y /= screenHeightShare;
    }
    camera.orthographicSize = std::max(span.x, span.y) / 2;
}
