#pragma once

#include "platform/particles/ParticleSystem.hpp"
#include "platform/ui/Graphic.hpp"

/// Draws the particle systems on and below its object as one graphic of a canvas: in its place in the hierarchy, cut by
/// the masks and faded by the groups above it. Their lengths are then canvas units. The pointer passes through it.
/// The systems are those that are there when it is created.
class UiParticle : public Graphic {
public:
    UiParticle() { raycastTarget = false; }

    /// Starts all its systems afresh.
    void Play();
    /// Lets the particles that are alive play out.
    void Stop();
    void StopAndClear();
    bool IsPlaying() const;

    void Draw(DrawList& list, const Matrix4& place, float opacity) override;
    /// Its particles move on by themselves.
    bool DrawsAsRemembered() override { return false; }
    void RememberDrawing() override {}
    void HandleCreated() override { AdoptSystems(); }

private:
    struct Part {
        Ref<ParticleSystem> system;
        Ref<ParticleRenderer> renderer;
    };

    void AdoptSystems();

    std::vector<Part> parts_;
};

/// Adds a child with a particle effect for a canvas. A recipe may add more systems below it with `AddParticles`.
UiParticle& AddUiParticles(SceneObject& parent, ParticleSettings settings, Vector2 position = {});
/// Puts it on the object itself.
UiParticle& AttachUiParticles(SceneObject& object, ParticleSettings settings);
