#pragma once

#include "platform/scene/Component.hpp"

class Camera;
class RawImage;

/// Tells the board's input where the player points, and when a touch begins and ends.
class Match3InputDetector : public Component {
public:
    virtual bool IsClickStart() const = 0;
    virtual bool IsClickEnd() const = 0;
    virtual Ray GetRay() const = 0;
};

/// For a board that the main camera draws straight to the screen. Touches that begin on the interface are not its own.
class Match3InputDetector_Direct final : public Match3InputDetector {
public:
    bool IsClickStart() const override;
    bool IsClickEnd() const override;
    Ray GetRay() const override;

    void HandleCreated() override;

private:
    Ref<Camera> camera;
};

/// For a board that is drawn into a texture and shown in an image of the interface.
class Match3InputDetector_RenderTexture final : public Match3InputDetector {
public:
    Ref<RawImage> rawImage;
    Ref<Camera> match3Camera;

    bool IsClickStart() const override { return isClickStart_; }
    bool IsClickEnd() const override { return isClickEnd_; }
    Ray GetRay() const override;

    void HandleCreated() override;
    void HandleLateFrame() override;

private:
    bool isClickStart_ = false;
    bool isClickEnd_ = false;
};
