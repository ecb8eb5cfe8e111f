#pragma once

#include "platform/scene/Component.hpp"

class AspectRatioFitter;
class Camera;
class Match3Runner;

/// Frames the board once it is built.
///
/// A camera that renders into a texture is given a square view, and the image that shows it takes the board's shape.
/// A camera that draws to the screen has the screen's shape, so it backs off until the board fits between the edges and
/// between the bars of the interface, and does so again whenever the screen changes.
class Match3CameraManager final : public Component {
public:
    std::vector<Ref<Camera>> cameras;
    /// Only for a board that is shown in an image.
    Ref<AspectRatioFitter> renderAspectRatioFitter;
    Ref<Match3Runner> match3Runner;
    /// The room around the board, in cells, both sides together.
    float border = 0;
    /// How much of the screen's height, around its middle, the board may take.
    float screenHeightShare = 1;
    /// Keeps the cells of a small board from growing huge on the screen.
    int fewestColumnsInView = 0;

    void HandleStarted() override;
    void HandleFrame() override;

private:
    void Frame(Camera& camera) const;

    Vector2 framedScreenSize_;
};
