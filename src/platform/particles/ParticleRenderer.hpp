#pragma once

#include "platform/render/Renderer.hpp"

class ParticleSystem;

/// Draws the particles of one system, the oldest at the back.
class ParticleRenderer : public Renderer {
public:
    explicit ParticleRenderer(ParticleSystem& system);

    /// While this lives it draws the particles in its own place, and cameras leave them out.
    Ref<Component> host;

    bool ShowsIn(const Camera* camera) const override;
    void Draw(DrawList& list) override { DrawTinted(list, Color::White()); }
    void Prefetch() const override;
    /// `worldToList` takes the world to the space that the list draws in; none where it draws in the world.
    void DrawTinted(DrawList& list, const Color& tint, const Matrix4* worldToList = nullptr) const;

private:
    Ref<ParticleSystem> system_;
};
