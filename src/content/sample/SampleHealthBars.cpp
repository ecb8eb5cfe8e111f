/*
 * Builds three displays of a creature's health. Floating bars are shared: a manager on the screen
 * canvas holds the bar template, while a creature carries a target and a provider that reads its
 * damageable. The head panel and the shrinking part instead put displayer components on objects of
 * the creature itself. The damageable has to be in place before the provider is created, because
 * that is when it is looked up.
 */
#include "content/sample/SampleHealthBars.hpp"

#include "content/theme/Widgets.hpp"
#include "kit/damage/IDamageable.hpp"
#include "kit/health/HealthDisplayer.hpp"
#include "kit/health/HealthIndicator.hpp"
#include "kit/health/HealthIndicatorManager.hpp"
#include "kit/health/HealthIndicatorTarget.hpp"
#include "kit/tools/Facers.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/animation/Keys.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace SampleHealth {

using namespace DrelkAssets::DamageableSystem;
using namespace Widgets;

namespace {

// A floating bar, in canvas units of the screen.
constexpr Vector2 kFloatingBarSize{150, 30};
// The panel over a head, in canvas units, and how large one of them is in the world.
constexpr Vector2 kPanelSize{260, 96};
constexpr float kPanelUnitInWorld = 0.004f;
constexpr TextStyle kFigures{40, Color::White(), Theme::kNight};

/// A bar of `hue` that fills from the left whatever the language: it is a gauge, not a line of text.
Image& AddGauge(SceneObject& track, std::string name, const Color& tint) {
    // An eighth of the track's height stays free all round: 3.75 units on a floating bar 30 high,
    // 5 on the panel's track of 40. The height is read once, so size the track before calling.
    const float rim = track.Rect().Height() / 8;
    Image& filling = AttachImage(AddGroup(track, std::move(name), Fill(rim)), HuedSprite("bar-fill", Hue::Cream), tint);
    filling.fillDirection = FillDirection::LeftToRight;
    return filling;
}

void BuildFloatingBar(SceneObject& root) {
    Sized(kFloatingBarSize.x, kFloatingBarSize.y).ApplyTo(root);
    // It hangs just above the point that it is pinned to.
    root.Rect().SetPivot({0.5f, 0});
    auto& bar = root.Add<Kit::HealthIndicator>();
    Image& filling = AddProgressBar(root, "Track", Fill());
    filling.fillDirection = FillDirection::LeftToRight;
    SceneObject& track = *filling.Object().Parent();
    Image& delayed = AddGauge(track, "Drained", Theme::kGold);
    // Siblings are drawn in order, so as the first one it lies behind the main filling and shows
    // only where that has already shrunk.
    delayed.Object().SetAsFirstSibling();
    bar.fillImage = filling;
    bar.fillImage_delayed = delayed;

    // A bright notch that flares where a hit brought the bar.
    SceneObject& marker = AddGroup(track, "Marker", Fill());
    marker.Rect().SetAnchors({1, 0}, {1, 1});
    marker.Rect().SetSizeDelta({8, 8});
    AttachImage(marker, HuedSprite("bar-fill", Hue::Cream));
    auto& animator = marker.Add<Animator>();
    // Idle holds the marker at scale zero, so that nothing of it shows between flares; Animate
    // ends by going back to it.
    animator.Add(Clip("Idle").On(marker).ScaleBy(Keys::Ramp(0, 0, 0.01f)));
    animator.Add(Clip("Animate").On(marker).ScaleBy(Keys::Pulse(0, 1.4f, 0.35f))).OnTrigger().Then("Idle");
    bar.decreaseIndicator = marker;
    bar.decreaseIndicatorAnimator = animator;
    bar.initialPoolSize = 6;
}

}  // namespace

void DamageableHealthProvider::HandleCreated() {
    // Looked up once, so a damageable added later goes unnoticed, as does a move under another
    // parent.
    damageable = Object().FindInParents<IDamageable>();
}

// Both figures are read afresh at each call and rounded, 37.6 to 38. They rely on the lookup
// having found a damageable.
int DamageableHealthProvider::MaxHealth() const {
    return Math::RoundToInt(damageable->MaxHealth());
}

int DamageableHealthProvider::Health() const {
    return Math::RoundToInt(damageable->Health());
}

Kit::HealthIndicatorManager& AddFloatingHealthBars(SceneObject& canvasRoot) {
    SceneObject& layer = AddGroup(canvasRoot, "HealthBars");
    auto& manager = layer.Add<Kit::HealthIndicatorManager>();
    manager.healthIndicatorTemplate = DefineTemplate<Kit::HealthIndicator>("Sample/HealthBar", BuildFloatingBar);
    return manager;
}

Kit::HealthIndicatorTarget& ShowFloatingHealth(SceneObject& creature, float height) {
    // The figures are read before the target first announces itself.
    creature.Add<DamageableHealthProvider>();
    auto& target = creature.Add<Kit::HealthIndicatorTarget>();
    target.worldPosOffset = {0, height, 0};
    return target;
}

HealthDisplayer_AutoShowHide& AddHealthPanel(SceneObject& creature, float height, Ref<SceneObject> facing) {
    SceneObject& panel = SceneObject::Build("HealthPanel", &creature, [&](SceneObject& panel) {
        panel.Add<Canvas>(CanvasMode::World, 0);
        Sized(kPanelSize.x, kPanelSize.y).ApplyTo(panel);
        // Height and scale are local, so a creature scaled to 2 carries its panel twice as high
        // and twice as large.
        panel.SetLocalPosition({0, height, 0});
        panel.SetLocalScale(kPanelUnitInWorld);
        auto& facer = panel.Add<Kit::DirectionFacer>();
        if (facing) {
            facer.space = Kit::DirectionFacer::SpaceEnum::custom;
            facer.relativeTo = facing;
        }

        auto& shown = panel.Add<HealthDisplayer_AutoShowHide>();
        shown.canvasGroup = panel.Add<CanvasGroup>();
        shown.alphaRange = {0, 1};
        shown.fadeInDuration = 0.15f;
        shown.idleDuration = 1.8f;
        shown.fadeOutDuration = 0.6f;

        // The track's 40 units and the figures' 56 add up to the panel's height of 96, so changing
        // one means adjusting the others.
        Image& filling = AddProgressBar(panel, "Track", Bottom(0, 0, kPanelSize.x, 40));
        filling.fillDirection = FillDirection::LeftToRight;
        auto& bar = filling.Object().Add<HealthDisplayer_Bar>();
        bar.fillImage = filling;
        Image& drained = AddGauge(*filling.Object().Parent(), "Drained", Theme::kGold);
        drained.Object().SetAsFirstSibling();
        auto& delayed = drained.Object().Add<HealthDisplayer_DelayedBar>();
        delayed.fillImage = drained;

        Text& figures = AddText(panel, "Figures", "", Top(0, 0, kPanelSize.x, 56), kFigures);
        figures.Object().Add<HealthDisplayer_Number>().text = figures;
    });
    return panel.Get<HealthDisplayer_AutoShowHide>();
}

HealthDisplayer_Scaler& ShrinkWithHealth(SceneObject& part, float weakScale) {
    auto& scaler = part.Add<HealthDisplayer_Scaler>();
    scaler.target = part;
    // The scale is taken as it is now, so call this while the part has its full size: a scale of 2
    // with a `weakScale` of 0.6 ranges from 2 down to 1.2.
    scaler.maxScale = part.LocalScale();
    scaler.minScale = part.LocalScale() * weakScale;
    return scaler;
}

}  // namespace SampleHealth
