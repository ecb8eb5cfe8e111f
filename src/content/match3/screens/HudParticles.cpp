/*
 * Particle effects for the interface are set up here. AttachHudParticles draws a system one step
 * above kOverHud, StarBurst derives the settings of a burst from its reach, and StarBurstTemplate
 * joins the two in a pooled object. The confetti takes another path, through AttachUiParticles,
 * and belongs to the screen that it falls over.
 */
#include "content/match3/screens/HudParticles.hpp"

#include "content/theme/Widgets.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "platform/particles/ParticleRenderer.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/scene/Templates.hpp"

#include <fmt/core.h>

ParticleSystem& AttachHudParticles(SceneObject& object, ParticleSettings settings) {
    ParticleSystem& system = AttachParticles(object, std::move(settings), CanvasOrder::kOverHud + 1);
    system.GetRenderer().sortingLayer = "UI";
    return system;
}

ParticleSettings StarBurst(float reach, int count) {
    // Radius, speed and size all grow with the reach, so one recipe suits any scale. A reach of
    // 110 gives a ring of 27.5, speeds from 275 to 495 and sizes from 24.2 to 44.
    return {.sprites = {"fx/sparkle", "fx/star"},
            .bursts = {{static_cast<float>(count)}},
            .shape = ParticleShape::Ring(reach * 0.25f),
            .lifetime = {0.35f, 0.6f},
            .speed = {reach * 2.5f, reach * 4.5f},
            .size = {reach * 0.22f, reach * 0.4f},
            .spin = {-200, 200},
            .color = {Color::White(), Theme::kGold},
            .drag = 4,
            .sizeOverLifetime = AnimationCurve{{0.4f, 1}, {1, 0}},
            .playOnEnable = false};
}

PooledParticleSystem& StarBurstTemplate(float reach, int count) {
    // Both numbers are part of the name, so that each pair of them gets a template of its own.
    return DefineTemplate<PooledParticleSystem>(fmt::format("StarBurst {} {}", reach, count), [=](SceneObject& root) {
        ParticleSettings burst = StarBurst(reach, count);
        // StarBurst waits to be played, but a pooled copy has to start as soon as it is enabled,
        // and it disables itself once it has finished.
        burst.playOnEnable = true;
        burst.stopAction = ParticleStopAction::Disable;
        AttachHudParticles(root, std::move(burst));
        root.Add<PooledParticleSystem>();
    });
}

void AddConfetti(SceneObject& screen) {
    // A burst of 40 and 1.2 seconds at 70 a second make about 124 pieces. The last of them are
    // gone after some 4 seconds, since a piece lives for 2.8 at most.
    AttachUiParticles(Widgets::AddGroup(screen, "Confetti", Widgets::Top(0, 40, 0)),
                      {.sprites = {"fx/confetti_1", "fx/confetti_2", "fx/confetti_3"},
                       .duration = 1.2f,
                       .rate = 70,
                       .bursts = {{40}},
                       .shape = ParticleShape::Box({Theme::kScreenSize.x, 40}, 270, 50),
                       .lifetime = {2, 2.8f},
                       .speed = {300, 1500},
                       .size = {30, 52},
                       .spin = {-200, 200},
                       .tumble = {200, 600},
                       .color = ParticleColor::AnyOf({Theme::kGold, Theme::kTurquoise, Theme::kWarning, Theme::kCream,
                                                      Color::Hex(0xFF8A1E), Color::Hex(0x6FD028)}),
                       .gravity = 700,
                       .drag = 1.2f,
                       .sway = 30,
                       .colorOverLifetime = Gradient::FadeOut(0.8f)});
}
