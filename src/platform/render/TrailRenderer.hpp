#pragma once

#include "platform/render/RibbonRenderer.hpp"

/// A band that starts at its object and runs back along the way that the object has come.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 0.3f;                ///< Game seconds that a part of the way stays visible.
    float minVertexDistance = 0.05f;  ///< World units between its points, at least.
    bool emitting = true;

    /// Forgets the way so far, as after a jump.
    void Clear() { marks_.clear(); }

    void Draw(DrawList& list) override;
    void HandleLateFrame() override;
    void HandleDisabled() override;

private:
    struct Mark {
        Vector3 position;
        float age = 0;
    };

    std::vector<Mark> marks_;  ///< The newest first.
    std::vector<Vector3> points_;
};
