/*
 * Passes the rope's node positions on to a renderer in each late frame. The line variant refills
 * the renderer's point list, while the mesh variant builds only an index layout when the rope
 * raises Initialized and afterwards sends positions as a material array. The vertices themselves
 * are never given positions here.
 */
#include "match3/presentation/rope/RopeRenderer.hpp"

#include "match3/presentation/rope/Rope.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace Rope {

void RopeRenderer::HandleCreated() {
    rope_ = Object().Get<Rope>();
    rope_->Initialized.Add(*this, &RopeRenderer::OnInitialized);
}

void RopeRenderer_LineRenderer::HandleCreated() {
    // The base call sets rope_, which the late frame reads.
    RopeRenderer::HandleCreated();
    lineRenderer = Object().Get<LineRenderer>();
}

void RopeRenderer_LineRenderer::HandleLateFrame() {
    lineRenderer->positions.clear();
    for (const VerletNode& node : rope_->Nodes()) {
        lineRenderer->positions.emplace_back(node.position, 0);
    }
}

void RopeRenderer_Mesh::HandleCreated() {
    RopeRenderer::HandleCreated();
    meshRenderer_ = Object().Get<MeshRenderer>();
    meshRenderer_->OwnMaterial().SetFloat("_Width", drawWidth);
}

void RopeRenderer_Mesh::OnInitialized() {
    constexpr std::array<int, 3 * TRIANGLES_PER_NODE> kNodeTriangles = {0, 1, 2, 0, 3, 1, 4, 7, 6, 4, 5, 7};
    // This only reports: the mesh below is still built for every node.
    if (rope_->TotalNodes() > MAX_RENDER_POINTS) {
        Log::Error("Total nodes is more than MAX_RENDER_POINTS, so won't be able to render the entire rope.");
    }
    Mesh mesh;
    mesh.vertices.resize(rope_->Nodes().size() * VERTICES_PER_NODE);
    // Each node owns eight consecutive vertices, forming two separate quads: node 1 starts at 8,
    // so its first triangle is 8, 9, 10.
    for (std::uint32_t first = 0; first < mesh.vertices.size(); first += VERTICES_PER_NODE) {
        for (const int corner : kNodeTriangles) {
            mesh.triangles.push_back(first + corner);
        }
    }
    meshRenderer_->mesh = std::move(mesh);
    HandleLateFrame();
}

void RopeRenderer_Mesh::HandleLateFrame() {
    renderPositions.clear();
    for (const VerletNode& node : rope_->Nodes()) {
        renderPositions.emplace_back(node.position, 1, 1);
    }
    meshRenderer_->OwnMaterial().SetVectorArray("_Points", renderPositions);
}

}  // namespace Rope
