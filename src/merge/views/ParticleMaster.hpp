#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

class UiParticle;

enum class ParticleEnum { None, GatherBlast };

/// A particle effect for a canvas that removes itself after a while.
class ParticleView : public Component {
public:
    ParticleEnum particleType = ParticleEnum::None;
    Ref<UiParticle> uiParticle;
    float hideDelay = 0;

    static ParticleView& Create(const ParticleView& viewTemplate, SceneObject& parent);

    /// Starts the wait after which it is removed.
    void Hide();
    void DestroyView();

private:
    RoutineHandle hideRoutine;
};

/// Plays the home scene's interface effects by name.
class ParticleMaster : public Component {
public:
    static inline Ref<ParticleMaster> Instance;

    std::vector<Ref<ParticleView>> views;

    /// Does nothing when it has no effect of that kind.
    void CreateParticle(ParticleEnum type, SceneObject& parent);

    void HandleCreated() override;
};
