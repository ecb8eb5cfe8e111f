/*
 * Copies the first template of the requested type, plays it under the given parent and destroys it
 * after its delay. ParticleMaster does the lookup; from there each view looks after its own
 * removal.
 */
#include "merge/views/ParticleMaster.hpp"

#include "platform/particles/UiParticle.hpp"
#include "platform/scene/Templates.hpp"

#include <algorithm>

ParticleView& ParticleView::Create(const ParticleView& viewTemplate, SceneObject& parent) {
    ParticleView& view = Instantiate(viewTemplate, &parent);
    // Under a hidden parent it could neither play nor count down to its removal.
    if (!view.Object().IsActiveInHierarchy()) {
        view.DestroyView();
        return view;
    }
    view.uiParticle->Play();
    view.Hide();
    return view;
}

void ParticleView::Hide() {
    hideRoutine = RunAfter(hideDelay, [this] { DestroyView(); });
}

void ParticleView::DestroyView() {
    // An early removal must not be followed by a second one when the wait runs out.
    hideRoutine.Stop();
    Object().Destroy();
}

void ParticleMaster::HandleCreated() {
    // The first one created stays the instance while it exists.
    if (!Instance) {
        Instance = this;
    }
}

void ParticleMaster::CreateParticle(ParticleEnum type, SceneObject& parent) {
    if (const auto view = std::ranges::find(views, type, &ParticleView::particleType); view != views.end()) {
        ParticleView::Create(**view, parent);
    }
}
