#include "kit/tools/GlowLine.hpp"

#include "platform/core/ScopeExit.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace Kit {

namespace {

constexpr PropertyId kScreenBound = "_ScreenBound";
constexpr PropertyId kGlowTex = "_GlowTex";
constexpr Vector4 kNowhere{0, 0, 0, 0};
/// The glow texture's offset as a sweep begins and as it ends: from beyond one corner to beyond the other.
constexpr Vector2 kSweepFrom{1, -1};
constexpr Vector2 kSweepTo{-1, 1};

}  // namespace

void GlowLine::HandleCreated() {
    if (IncludeChildren) {
        for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>()) {
            renderers.emplace_back(renderer);
        }
    } else if (auto* own = Object().Find<MeshRenderer>()) {
        renderers.emplace_back(own);
    }
    Glowmat = Assets::Load<Material>(kMaterialName).Copy();
    Glowmat->SetVector(kScreenBound, kNowhere);
}

void GlowLine::HandleEnabled() {
    if (!Glowmat) {
        return;
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer) {
            std::vector<Ref<Material>> list = renderer->SharedMaterials();
            // A renderer with no material has the standard look, which it keeps under the glow.
            if (list.empty()) {
                list.emplace_back(renderer->SharedMaterial());
            }
            list.emplace_back(Glowmat);
            renderer->SetSharedMaterials(std::move(list));
        }
    }
}

void GlowLine::HandleFrame() {
    // A way to try the effect by hand.
    if (Input::KeyPressed(Key::Space)) {
        Glow();
    }
}

void GlowLine::HandleDisabled() {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer) {
            std::erase(renderer->materials, Glowmat);
        }
    }
}

void GlowLine::HandleDestroyed() {
    if (Glowmat) {
        Assets::Release(*Glowmat);
    }
}

void GlowLine::Glow() {
    StartRoutine(Sweep());
}

Vector4 GlowLine::GetScreenBound(const BoundingBox& bounds) const {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return kNowhere;
    }
    constexpr float kFar = std::numeric_limits<float>::max();
    Vector2 least{kFar, kFar};
    Vector2 greatest{-kFar, -kFar};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                            corner & 4 ? bounds.max.z : bounds.min.z};
        const Vector3 seen = camera->WorldToViewportPoint(point);
        least = glm::min(least, Vector2(seen));
        greatest = glm::max(greatest, Vector2(seen));
    }
    return {least.x, greatest.x, least.y, greatest.y};
}

Routine GlowLine::Sweep() {
    // An object with no mesh has nothing to sweep across.
    if (renderers.empty() || !renderers.front() || !Glowmat) {
        co_return;
    }
    const BoundingBox bounds = renderers.front()->WorldBounds();
    const Ref<Material> glow = Glowmat;
    // Also when the sweep is cut short, so that no gleam is left standing when the object shows again.
    ScopeExit cleared([glow] {
        if (glow) {
            glow->SetVector(kScreenBound, kNowhere);
        }
    });
    float time = 0;
    while (time < Duration) {
        time = std::min(time + Time::Delta(), Duration);
        const float t = time / Duration;
        glow->SetVector(kScreenBound, GetScreenBound(bounds));
        glow->SetTextureOffset(kGlowTex, kSweepFrom + (kSweepTo - kSweepFrom) * t);
        co_await FrameWait;
    }
}

}  // namespace Kit
