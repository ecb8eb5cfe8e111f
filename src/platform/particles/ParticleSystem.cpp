/*
 * Plays particle effects: starting a round only sets state, and the late frame then does the work.
 * Each step moves the living particles first and afterwards adds new ones, owed for distance
 * travelled, for time passed or by bursts, all of them through Spawn. One flag says that emission
 * goes on, another that there is still something to simulate, and the stop action waits until both
 * this system and the active ones below it have finished. All draws share one random source, so
 * their order decides how a seeded effect looks.
 */
#include "platform/particles/ParticleSystem.hpp"

namespace {

constexpr float kPrewarmStep = 1.0f / 20;
// Keeps a round longer than zero, so that the loop in AdvanceEmission gets on with each pass.
constexpr float kShortestRound = 0.01f;

/// Calls `test` for the systems on an object and the active ones below it, until one passes.
template <class Test>
bool AnySystem(const SceneObject& object, const Test& test) {
    auto* system = object.Find<ParticleSystem>();
    return (system && test(*system)) || std::ranges::any_of(object.Children(), [&](const SceneObject* child) {
               return child->IsActiveSelf() && AnySystem(*child, test);
           });
}

/// Takes the whole particles out of a running total.
int TakeWhole(float& owed) {
    // A total of 2.7 gives 2 particles and leaves 0.7 for later frames, so low rates are not lost
    // to rounding. A negative total gives none.
    const int whole = std::max(Math::FloorToInt(owed), 0);
    owed -= static_cast<float>(whole);
    return whole;
}

float TimeOfCycle(const ParticleBurst& burst, int cycle) {
    return burst.time + static_cast<float>(cycle) * burst.repeatInterval;
}

}  // namespace

void ParticleSystem::Play(Reach reach) {
    ForEach(reach, [](ParticleSystem& system) {
        // A system that does not loop starts a new round even in the middle of one.
        if (!system.isEmitting_ || !system.settings.looping) {
            system.StartRound();
        }
    });
}

void ParticleSystem::Stop(Reach reach) {
    ForEach(reach, [](ParticleSystem& system) { system.isEmitting_ = false; });
}

void ParticleSystem::StopAndClear(Reach reach) {
    ForEach(reach, [](ParticleSystem& system) {
        // ForEach already visits the systems below, so each clears just itself.
        system.Clear(Reach::SelfOnly);
        system.isEmitting_ = system.isPlaying_ = system.awaitsStopAction_ = false;
    });
}

void ParticleSystem::Clear(Reach reach) {
    ForEach(reach, [](ParticleSystem& system) {
        system.particles_.clear();
        system.lastPosition_.reset();
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        if (!Spawn()) {
            return;
        }
    }
}

void ParticleSystem::EmitAt(Vector3 position, int count, std::optional<Vector3> velocity) {
    const bool isLocal = settings.space == ParticleSpace::Local;
    for (int i = 0; i < count; ++i) {
        Particle* particle = Spawn();
        if (!particle) {
            return;
        }
        // Replaces the birth place that the shape picked. Without a given velocity, the particle
        // keeps the shape's direction and speed.
        particle->position = isLocal ? Object().InverseTransformPoint(position) : position;
        if (velocity) {
            particle->velocity = isLocal ? Object().InverseTransformVector(*velocity) : *velocity;
        }
    }
}

bool ParticleSystem::IsAlive() const {
    return AnySystem(Object(), [](const ParticleSystem& system) { return system.isPlaying_; });
}

void ParticleSystem::HandleCreated() {
    Reseed();
}

void ParticleSystem::HandleEnabled() {
    if (settings.playOnEnable) {
        StartRound();
    }
}

void ParticleSystem::HandleLateFrame() {
    if (isPlaying_) {
        if (std::exchange(awaitsPrewarm_, false)) {
            // Enough steps to cover one lifetime, taken at the upper end of a range because the
            // chance defaults to 1: 0.72 seconds need 14.4 steps, so 15 are run.
            const int steps = Math::CeilToInt(settings.lifetime.Evaluate(0) / kPrewarmStep);
            for (int step = 0; step < steps; ++step) {
                Simulate(kPrewarmStep);
            }
        }
        Simulate(settings.unscaledTime ? Time::RealDelta() : Time::Delta());
        // Judged after the step, so a system whose last particle has just died ends in this same
        // frame.
        isPlaying_ = isEmitting_ || !particles_.empty();
        awaitsStopAction_ = !isPlaying_ && settings.stopAction != ParticleStopAction::None;
    }
    // Stands outside the block above because a system that has itself finished must keep asking in
    // later frames while one below it still plays.
    if (awaitsStopAction_ && !IsAlive()) {
        RunStopAction();
    }
}

void ParticleSystem::HandleDisabled() {
    StopAndClear(Reach::SelfOnly);
}

void ParticleSystem::ForEach(Reach reach, void (*action)(ParticleSystem&)) {
    if (reach == Reach::SelfOnly) {
        action(*this);
        return;
    }
    AnySystem(Object(), [action](ParticleSystem& system) {
        action(system);
        // Never passing the test makes the search go through all the systems instead of ending at
        // the first.
        return false;
    });
}

// Nothing is emitted before the late frame, so whoever starts an effect can still put it in its place.
void ParticleSystem::StartRound() {
    // A fixed seed begins its sequence again here, which is what makes the rounds alike.
    Reseed();
    isEmitting_ = isPlaying_ = true;
    awaitsPrewarm_ = settings.looping && settings.prewarm;
    roundTime_ = -settings.startDelay;
    owedByTime_ = owedByDistance_ = 0;
    lastPosition_.reset();
}

void ParticleSystem::Reseed() {
    random_ = RandomSource(randomSeed ? *randomSeed : Random::Cosmetic().NextBits());
}

void ParticleSystem::Simulate(float seconds) {
    // Moving comes first, so particles born in this step stay at their birth place until the next
    // one.
    MoveParticles(seconds);
    if (isEmitting_) {
        EmitOverDistance();
        AdvanceEmission(seconds);
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    if (particles_.empty()) {
        return;
    }
    Vector3 pull = Math::kUp * (-settings.gravity * seconds);
    if (settings.gravity != 0 && settings.space == ParticleSpace::Local) {
        // Gravity pulls down in the world, while local particles move in the object's turned axes.
        // The conjugate of a unit rotation is its inverse and takes the pull into them.
        pull = glm::conjugate(Object().Rotation()) * pull;
    }
    const Vector3 drift(settings.drift, 0);
    // An exponential makes drag independent of the frame rate: at drag 1, two half-second steps
    // keep 0.61 each, together the same 0.37 as one whole second.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        const Vector3 before = particle.velocity;
        particle.velocity = before * keptSpeed + pull * particle.scale;
        // Uses the mean of the old and new velocity. From rest under gravity 9, a step of 0.1
        // seconds gives speed 0.9 and a fall of 0.045. Drift never enters the velocity, so drag
        // does not wear it down.
        particle.position += ((before + particle.velocity) * 0.5f + drift * particle.scale) * seconds;
        particle.age += seconds;
    }
    // Keeps the order of the survivors, so the oldest stay in front in the list. Pointers that
    // Spawn gave out earlier are no longer valid after this.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const float length = RoundLength();
    float from = roundTime_;
    roundTime_ += seconds;
    // Splits a step at the end of a round. With a length of 1, going from 0.9 to 1.2 emits for 0.9
    // to 1, then for 0 to 0.2 if the system loops. A long frame may pass several rounds.
    while (isEmitting_ && roundTime_ > length) {
        EmitOverTime(from, length);
        isEmitting_ = settings.looping;
        from = 0;
        roundTime_ -= length;
    }
    if (isEmitting_) {
        EmitOverTime(from, roundTime_);
    }
}

void ParticleSystem::EmitOverTime(float from, float to) {
    if (to <= 0) {
        return;
    }
    // The part of the step that lies in the start delay does not count: from -0.1 to 0.1 at a rate
    // of 20 owes 2 particles.
    owedByTime_ += settings.rate.Evaluate(RoundProgress(), random_.Value()) * (to - std::max(from, 0.0f));
    Emit(TakeWhole(owedByTime_));
    for (const ParticleBurst& burst : settings.bursts) {
        for (int cycle = 0; cycle < burst.cycleCount; ++cycle) {
            const float time = TimeOfCycle(burst, cycle);
            // The start of the span counts and its end does not, so a burst on the border between
            // two steps goes off in just one of them.
            if (from <= time && time < to && random_.NextDouble() < burst.probability) {
                Emit(Math::RoundToInt(burst.count.Evaluate(RoundProgress(), random_.Value())));
            }
        }
    }
}

void ParticleSystem::EmitOverDistance() {
    const float rate = settings.rateOverDistance.Evaluate(RoundProgress());
    if (rate <= 0 || roundTime_ < 0) {
        // Forgetting the place means that a way travelled during the delay or at a rate of zero is
        // not paid for later.
        lastPosition_.reset();
        return;
    }
    const Vector3 position = Object().Position();
    const Vector3 wayBack = lastPosition_.value_or(position) - position;
    lastPosition_ = position;
    // Local particles travel along with the object, so there is no way behind it to strew them on.
    const Vector3 back = settings.space == ParticleSpace::World ? wayBack : Vector3(0);
    owedByDistance_ += rate * glm::length(wayBack);
    // They are strewn along the way, so that a fast object leaves a line and not a row of clumps.
    const int count = TakeWhole(owedByDistance_);
    // Four particles go 3/4, 2/4, 1/4 and 0 of the way back. The farthest is born first, which
    // keeps the list in order of age.
    for (int behind = count - 1; behind >= 0; --behind) {
        Particle* particle = Spawn();
        if (!particle) {
            return;
        }
        particle->position += back * (static_cast<float>(behind) / static_cast<float>(count));
    }
}

Particle* ParticleSystem::Spawn() {
    if (ParticleCount() >= settings.maxParticles) {
        return nullptr;
    }
    const float progress = RoundProgress();
    // Each property gets a random number of its own, so a fast particle is not also a large one.
    // The braces below evaluate in the order written.
    const auto draw = [&](const auto& value) { return value.Evaluate(progress, random_.Value()); };
    const ParticleShape::Birth birth = settings.shape.Pick(random_);
    Particle particle{.position = birth.position,
                      .velocity = birth.direction * draw(settings.speed),
                      .lifetime = draw(settings.lifetime),
                      .size = draw(settings.size),
                      .rotation = draw(settings.rotation),
                      .spin = draw(settings.spin),
                      .tumble = draw(settings.tumble),
                      .color = draw(settings.color),
                      .chance = random_.Value()};
    if (settings.space == ParticleSpace::World) {
        particle.position = Object().TransformPoint(particle.position);
        particle.velocity = Object().TransformVector(particle.velocity);
        // The length of the object's right axis in the world stands for its whole scale, fixed at
        // birth.
        particle.scale = glm::length(Object().TransformVector(Math::kRight));
    }
    // Emit may be called on a stopped system, and without this the late frame would not move its
    // particles.
    isPlaying_ = true;
    // The pointer holds only until the list next grows or loses particles.
    return &particles_.emplace_back(particle);
}

float ParticleSystem::RoundLength() const {
    // A curve or a range counts as a rate even if its values are all zero.
    const auto isZero = [](const ParticleValue& rate) {
        return rate.mode == ParticleValue::Mode::Constant && rate.max == 0;
    };
    if (settings.looping || settings.bursts.empty() || !isZero(settings.rate) || !isZero(settings.rateOverDistance)) {
        return std::max(settings.duration, kShortestRound);
    }
    float lastBurst = 0;
    for (const ParticleBurst& burst : settings.bursts) {
        lastBurst = std::max(lastBurst, TimeOfCycle(burst, burst.cycleCount - 1));
    }
    // The margin puts the last burst inside the span, whose end is left out. Three cycles from 0.2
    // at intervals of 0.1 end at 0.4, so the round lasts 0.41.
    return lastBurst + kShortestRound;
}

float ParticleSystem::RoundProgress() const {
    // Measured against the duration, even where RoundLength ends the round with its last burst.
    return Math::Progress(roundTime_, settings.duration);
}

void ParticleSystem::RunStopAction() {
    awaitsStopAction_ = false;
    if (settings.stopAction == ParticleStopAction::Disable) {
        Object().SetActive(false);
    } else {
        Object().Destroy();
    }
}

ParticleSystem& AddParticles(SceneObject& parent, ParticleSettings settings, int order) {
    return AttachParticles(parent.AddChild("Particles"), std::move(settings), order);
}

ParticleSystem& AttachParticles(SceneObject& object, ParticleSettings settings, int order) {
    auto& system = object.Add<ParticleSystem>(std::move(settings));
    auto& renderer = object.Add<ParticleRenderer>(system);
    renderer.sortingOrder = order;
    // Read from the system, since the parameter has been moved from by now.
    if (system.settings.additive) {
        renderer.SetSharedMaterial(Material::Additive());
    }
    return system;
}
