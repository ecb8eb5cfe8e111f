#pragma once

#include "platform/scene/Component.hpp"

class LineRenderer;
class MeshRenderer;

namespace Rope {

class Rope;

/// Draws the rope on its object, and builds anew whenever the rope does.
class RopeRenderer : public Component {
public:
    void HandleCreated() override;

protected:
    virtual void OnInitialized() = 0;

    Ref<Rope> rope_;
};

/// Draws it with the line renderer on its object.
class RopeRenderer_LineRenderer : public RopeRenderer {
public:
    void HandleCreated() override;
    void HandleLateFrame() override;

private:
    void OnInitialized() override { HandleLateFrame(); }

    Ref<LineRenderer> lineRenderer;
};

/// Draws it with the mesh renderer on its object, whose shader places eight vertices for each node from "_Points" and
/// "_Width": a band to the node before, and a square over the joint.
class RopeRenderer_Mesh : public RopeRenderer {
public:
    static constexpr int MAX_RENDER_POINTS = 256;
    static constexpr int TRIANGLES_PER_NODE = 4;
    static constexpr int VERTICES_PER_NODE = 8;

    float drawWidth = 0.025f;

    void HandleCreated() override;
    void HandleLateFrame() override;

private:
    void OnInitialized() override;

    Ref<MeshRenderer> meshRenderer_;
    std::vector<Vector4> renderPositions;
};

}  // namespace Rope
