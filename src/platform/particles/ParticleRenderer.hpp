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
    void DrawTinted(DrawList& list, const Color& tint) const;

private:
    Ref<ParticleSystem> system_;
};
