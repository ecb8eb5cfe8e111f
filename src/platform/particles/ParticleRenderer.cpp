#include "platform/particles/ParticleRenderer.hpp"

#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Texture.hpp"

namespace {

constexpr float kSwayRadiansPerSecond = 3;
// Spreads the numbers from 0 to 1 over many turns, so that a particle's phases are unrelated to its other choices.
constexpr float kPhaseSpread = 1000;

const Sprite* SpriteOf(const Particle& particle, const ParticleSettings& settings) {
    const int count = static_cast<int>(settings.sprites.size());
    if (count == 0) {
        return nullptr;
    }
    const float choice = settings.flipbook ? Math::Progress(particle.age, particle.lifetime) : particle.chance;
    return settings.sprites[std::min(static_cast<int>(choice * static_cast<float>(count)), count - 1)].Get();
}

void AppendQuad(std::vector<Vertex>& quads, const Particle& particle, const ParticleSettings& settings,
                const Sprite* sprite) {
    const float life = Math::Progress(particle.age, particle.lifetime);
    const float phase = particle.chance * kPhaseSpread;
    const float width = particle.size * particle.scale * settings.sizeOverLifetime.Evaluate(life, particle.chance);
    Vector2 size(width, sprite ? width * sprite->PixelSize().y / sprite->PixelSize().x : width);
    float angle = (particle.rotation + particle.spin * particle.age) * Math::kDegreesToRadians;
    if (particle.tumble != 0) {
        size.y *= std::cos(phase + particle.tumble * particle.age * Math::kDegreesToRadians);
    }
    if (settings.alignToVelocity) {
        const Vector2 velocity = Vector2(particle.velocity) + settings.drift * particle.scale;
        angle += std::atan2(velocity.y, velocity.x);
        size.x += glm::length(velocity) * settings.stretch;
    }
    Vector3 origin = particle.position;
    if (settings.sway != 0) {
        const float swing = std::sin(phase + particle.age * kSwayRadiansPerSecond) - std::sin(phase);
        origin.x += swing * settings.sway * particle.scale;
    }

    const Vector3 right(std::cos(angle), std::sin(angle), 0);
    const Vector3 up(-right.y, right.x, 0);
    const Rectangle uv = sprite ? sprite->UvRect() : Rectangle{{0, 0}, {1, 1}};
    const Vector2 pivot = sprite ? sprite->pivot : Vector2(0.5f);
    const Color color = particle.color * settings.colorOverLifetime.Evaluate(life, particle.chance);
    for (const Vector2& corner : {Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}) {
        const Vector2 offset = (Vector2(corner.x, 1 - corner.y) - pivot) * size;
        quads.push_back({origin + right * offset.x + up * offset.y, uv.min + uv.size * corner, color, corner});
    }
}

}  // namespace

ParticleRenderer::ParticleRenderer(ParticleSystem& system) : system_(system) {}

bool ParticleRenderer::ShowsIn(const Camera* camera) const {
    // The system lies elsewhere in memory, so it is asked last.
    return !host && Renderer::ShowsIn(camera) && system_ && system_->ParticleCount() > 0;
}

void ParticleRenderer::DrawTinted(DrawList& list, const Color& tint) const {
    const ParticleSettings& settings = system_->settings;
    const Matrix4 toWorld = settings.space == ParticleSpace::Local ? Object().LocalToWorld() : Matrix4(1);
    std::vector<Vertex>& quads = ScratchVertices();
    const Texture* texture = nullptr;
    const auto flush = [&] {
        ForEachPaint(texture, tint, [&](const Paint& paint) { list.AddQuads(quads, toWorld, paint); });
        quads.clear();
    };
    for (const Particle& particle : system_->Particles()) {
        const Sprite* sprite = SpriteOf(particle, settings);
        if (const Texture* own = sprite ? sprite->texture.Get() : nullptr; own != texture) {
            flush();
            texture = own;
        }
        AppendQuad(quads, particle, settings, sprite);
    }
    flush();
}
