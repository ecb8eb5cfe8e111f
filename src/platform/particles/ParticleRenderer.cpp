#include "platform/particles/ParticleRenderer.hpp"

#include "platform/core/Cache.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Texture.hpp"

#include <optional>

namespace {

constexpr float kSwayRadiansPerSecond = 3;
// Spreads the numbers from 0 to 1 over many turns, so that a particle's phases are unrelated to its other choices.
constexpr float kPhaseSpread = 1000;

constexpr int kNoSprite = -1;

/// The place among the settings' sprites of the one that the particle shows.
int SpriteIndexOf(const Particle& particle, const ParticleSettings& settings) {
    const int count = static_cast<int>(settings.sprites.size());
    if (count == 0) {
        return kNoSprite;
    }
    const float choice = settings.flipbook ? Math::Progress(particle.age, particle.lifetime) : particle.chance;
    return std::min(static_cast<int>(choice * static_cast<float>(count)), count - 1);
}

/// What a quad takes from its sprite, or what it is without one. The same for all the particles that show the sprite.
struct SpriteLook {
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;
    Vector2 pixelSize{1};
    Rectangle uv{{0, 0}, {1, 1}};
    Vector2 pivot{0.5f};
};

SpriteLook LookOf(const Sprite* sprite) {
    if (!sprite) {
        return {};
    }
    return {sprite, sprite->texture.Get(), sprite->PixelSize(), sprite->UvRect(), sprite->pivot};
}

/// The plane that quads lie in, in the particles' space, where they face a viewer who sees in perspective.
struct Facing {
    Vector3 right;
    Vector3 up;
};

/// Writes the particle's four corners from `quad` on: upright in x and y, or with `facing` in its plane.
void WriteQuad(Vertex* quad, const Particle& particle, const ParticleSettings& settings, const SpriteLook& look,
               const Facing* facing) {
    const float life = Math::Progress(particle.age, particle.lifetime);
    const float phase = particle.chance * kPhaseSpread;
    const float width = particle.size * particle.scale * settings.sizeOverLifetime.Evaluate(life, particle.chance);
    Vector2 size(width, look.sprite ? width * look.pixelSize.y / look.pixelSize.x : width);
    float angle = (particle.rotation + particle.spin * particle.age) * Math::kDegreesToRadians;
    if (particle.tumble != 0) {
        size.y *= std::cos(phase + particle.tumble * particle.age * Math::kDegreesToRadians);
    }
    if (settings.alignToVelocity) {
        const Vector2 seen =
            facing ? Vector2(glm::dot(particle.velocity, facing->right), glm::dot(particle.velocity, facing->up))
                   : Vector2(particle.velocity);
        const Vector2 velocity = seen + settings.drift * particle.scale;
        angle += std::atan2(velocity.y, velocity.x);
        size.x += glm::length(velocity) * settings.stretch;
    }
    Vector3 origin = particle.position;
    if (settings.sway != 0) {
        const float swing = std::sin(phase + particle.age * kSwayRadiansPerSecond) - std::sin(phase);
        if (facing) {
            origin += facing->right * (swing * settings.sway * particle.scale);
        } else {
            origin.x += swing * settings.sway * particle.scale;
        }
    }

    Vector3 right(std::cos(angle), std::sin(angle), 0);
    Vector3 up(-right.y, right.x, 0);
    if (facing) {
        const Vector2 turn(right);
        right = facing->right * turn.x + facing->up * turn.y;
        up = facing->up * turn.x - facing->right * turn.y;
    }
    const Rectangle& uv = look.uv;
    const Vector2& pivot = look.pivot;
    const Color color = particle.color * settings.colorOverLifetime.Evaluate(life, particle.chance);
    for (const Vector2& corner : {Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}) {
        const Vector2 offset = (Vector2(corner.x, 1 - corner.y) - pivot) * size;
        *quad++ = {origin + right * offset.x + up * offset.y, uv.min + uv.size * corner, color, corner};
    }
}

}  // namespace

ParticleRenderer::ParticleRenderer(ParticleSystem& system) : system_(system) {}

void ParticleRenderer::Prefetch() const {
    // The system, whose settings drawing reads here and there, and the particles from the oldest on; the rest follow
    // in order, which the processor sees coming. Where the particles lie is read from the system, which gathering
    // has read this frame already.
    constexpr std::size_t kParticleBytes = 8 * Cache::kLine;
    Drawable::Prefetch();
    if (const ParticleSystem* system = system_.Get()) {
        Cache::FetchWhole(*system);
        Cache::Fetch(system->Particles().data(), std::min(system->Particles().size_bytes(), kParticleBytes));
    }
}

bool ParticleRenderer::ShowsIn(const Camera* camera) const {
    // The system lies elsewhere in memory, so it is asked last.
    return !host && Renderer::ShowsIn(camera) && system_ && system_->ParticleCount() > 0;
}

void ParticleRenderer::DrawTinted(DrawList& list, const Color& tint, const Matrix4* worldToList) const {
    const ParticleSettings& settings = system_->settings;
    const Matrix4 inWorld = settings.space == ParticleSpace::Local ? Object().LocalToWorld() : Matrix4(1);
    const Matrix4 toList = worldToList ? *worldToList * inWorld : inWorld;
    const std::span<const Particle> particles = system_->Particles();
    // Every corner is written below: what a system with more particles left there need not be cleared first.
    static KeptVector<Vertex> quads;
    quads.resize(particles.size() * 4);
    // The particles in a row that show one texture are added together.
    std::size_t runStart = 0;
    const Texture* texture = nullptr;
    const auto addRun = [&](std::size_t runEnd) {
        const std::span<const Vertex> run(quads.data() + runStart * 4, (runEnd - runStart) * 4);
        ForEachPaint(texture, tint, [&](const Paint& paint) { list.AddQuads(run, toList, paint); });
        runStart = runEnd;
    };
    // Neighbours mostly show the same sprite, and then share its look.
    int lookIndex = kNoSprite - 1;  // None yet.
    SpriteLook look;
    // Seen in perspective, each quad turns to lie in the plane of the view, as the system's space sees it. Its sides
    // keep their length in that space, so that the particles scale with the system's object as they do upright.
    std::optional<Facing> facing;
    if (const DrawList::Viewer& viewer = list.CurrentViewer(); viewer.isPerspective && !worldToList) {
        // A space of no size shows nothing, whichever way its quads face.
        const glm::mat3 inWorldTurn(inWorld);
        const glm::mat3 toSpace = glm::determinant(inWorldTurn) != 0 ? glm::inverse(inWorldTurn) : glm::mat3(1);
        facing = Facing{glm::normalize(toSpace * viewer.Right()), glm::normalize(toSpace * viewer.Up())};
    }
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        if (const int index = SpriteIndexOf(particle, settings); index != lookIndex) {
            lookIndex = index;
            look = LookOf(index == kNoSprite ? nullptr : settings.sprites[index].Get());
        }
        if (look.texture != texture) {
            addRun(i);
            texture = look.texture;
        }
        WriteQuad(quads.data() + i * 4, particle, settings, look, facing ? &*facing : nullptr);
    }
    addRun(particles.size());
}
