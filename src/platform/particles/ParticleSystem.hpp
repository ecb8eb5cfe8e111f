#pragma once

#include "platform/core/Random.hpp"
#include "platform/particles/ParticleRenderer.hpp"
#include "platform/particles/ParticleSettings.hpp"

#include <optional>
#include <span>

struct Particle {
    Vector3 position;  ///< In the system's `space`, as is the velocity.
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float scale = 1;  ///< Takes the settings' lengths into that space.
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float tumble = 0;
    Color color;
    float chance = 0;  ///< Its own number from 0 to 1, for whatever is chosen again each frame.
};

/// Emits and moves the particles that the `ParticleRenderer` on its object draws. Playing, stopping and clearing
/// reach the systems on the active objects below it too, unless told otherwise. Disabling it clears it.
class ParticleSystem : public Component {
public:
    enum class Reach { WithChildren, SelfOnly };

    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    ParticleSettings settings;
    /// With one, it plays the same way every time.
    std::optional<std::uint64_t> randomSeed;

    /// Starts a round; particles still alive live on. A looping system that is emitting just carries on.
    void Play(Reach reach = Reach::WithChildren);
    /// Stops emitting. It goes on playing until its particles have died.
    void Stop(Reach reach = Reach::WithChildren);
    void StopAndClear(Reach reach = Reach::WithChildren);
    /// Removes the particles and forgets where the object was, but keeps emitting.
    void Clear(Reach reach = Reach::WithChildren);

    void Emit(int count);
    /// At a point of the world, and with a velocity in the world if one is given.
    void EmitAt(Vector3 position, int count = 1, std::optional<Vector3> velocity = {});

    bool IsEmitting() const { return isEmitting_; }
    /// From `Play` or `Emit` until emission has ended and the last particle has died.
    bool IsPlaying() const { return isPlaying_; }
    /// Whether it or a system below it is playing.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> Particles() const { return particles_; }
    ParticleRenderer& GetRenderer() const { return Object().Get<ParticleRenderer>(); }

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleLateFrame() override;
    void HandleDisabled() override;

private:
    void ForEach(Reach reach, void (*action)(ParticleSystem&));
    void StartRound();
    void Reseed();
    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void AdvanceEmission(float seconds);
    void EmitOverTime(float from, float to);
    void EmitOverDistance();
    Particle* Spawn();
    float RoundLength() const;
    float RoundProgress() const;
    void RunStopAction();

    std::vector<Particle> particles_;
    RandomSource random_;
    std::optional<Vector3> lastPosition_;
    float roundTime_ = 0;  ///< Negative during the start delay.
    float owedByTime_ = 0;
    float owedByDistance_ = 0;
    bool isEmitting_ = false;
    bool isPlaying_ = false;
    bool awaitsPrewarm_ = false;
    bool awaitsStopAction_ = false;
};

/// Adds a child with a particle system and its renderer.
ParticleSystem& AddParticles(SceneObject& parent, ParticleSettings settings, int order = 0);
/// Puts them on the object itself.
ParticleSystem& AttachParticles(SceneObject& object, ParticleSettings settings, int order = 0);
