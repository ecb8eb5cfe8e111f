/*
 * Gathers the particle renderers at or below its object once, on creation, and becomes their host,
 * then passes playback and drawing on to them. Each call reaches one system at a time because the
 * list already holds those below. References are tested before use, and a part without its system
 * is passed over.
 */
#include "platform/particles/UiParticle.hpp"

#include "platform/ui/Canvas.hpp"

namespace {

constexpr auto kSelfOnly = ParticleSystem::Reach::SelfOnly;

}  // namespace

void UiParticle::Play() {
    // Clearing first ends emission too. Otherwise Play would let a looping system that is emitting
    // just carry on.
    StopAndClear();
    for (const Part& part : parts_) {
        if (part.system && part.system->IsActiveAndEnabled()) {
            part.system->Play(kSelfOnly);
        }
    }
}

void UiParticle::Stop() {
    for (const Part& part : parts_) {
        if (part.system) {
            part.system->Stop(kSelfOnly);
        }
    }
}

void UiParticle::StopAndClear() {
    for (const Part& part : parts_) {
        if (part.system) {
            part.system->StopAndClear(kSelfOnly);
        }
    }
}

bool UiParticle::IsPlaying() const {
    return std::ranges::any_of(parts_, [](const Part& part) { return part.system && part.system->IsPlaying(); });
}

void UiParticle::Draw(DrawList& list, const Matrix4& /*place*/, float opacity) {
    // The particles lie in the world, or in their systems' spaces, and a screen canvas draws in its root's.
    const Canvas* canvas = FindCanvas();
    const std::optional<Matrix4> worldToList = canvas ? canvas->WorldToSpace() : std::nullopt;
    for (const Part& part : parts_) {
        if (part.system && part.renderer && part.renderer->IsActiveAndEnabled()) {
            // The graphic's alpha and the opacity from above multiply: 0.5 and 0.5 tint the
            // particles with 0.25.
            part.renderer->DrawTinted(list, color.WithAlpha(color.a * opacity), worldToList ? &*worldToList : nullptr);
        }
    }
}

void UiParticle::AdoptSystems() {
    for (ParticleRenderer* renderer : Object().FindAllInChildren<ParticleRenderer>(Search::IncludeInactive)) {
        // The nearest UiParticle above takes a renderer, so a nested one keeps its own and nothing
        // is drawn twice.
        if (renderer->Object().FindInParents<UiParticle>() == this) {
            renderer->host = this;
            parts_.push_back({renderer->Object().Find<ParticleSystem>(), renderer});
        }
    }
}

UiParticle& AddUiParticles(SceneObject& parent, ParticleSettings settings, Vector2 position) {
    UiParticle& particles = AttachUiParticles(parent.AddChild("Particles"), std::move(settings));
    particles.Rect().SetSize({0, 0});
    particles.Rect().SetAnchoredPosition(position);
    return particles;
}

UiParticle& AttachUiParticles(SceneObject& object, ParticleSettings settings) {
    // The system and its renderer go on first, so they are there whenever HandleCreated looks for
    // them.
    AttachParticles(object, std::move(settings));
    return object.Add<UiParticle>();
}
