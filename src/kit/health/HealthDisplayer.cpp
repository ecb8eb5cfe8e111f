#include "kit/health/HealthDisplayer.hpp"

#include "kit/damage/IDamageable.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"

#include <cmath>
#include <fmt/format.h>

namespace DrelkAssets::DamageableSystem {

namespace {

/// How far a fade at `speed` goes in this frame. One of no duration is endlessly fast and lands at once, also in a
/// frame in which no time passes, where the endless speed times no time would not be a number.
float FadeStep(float speed) {
    return std::isinf(speed) ? speed : speed * Time::Delta();
}

}  // namespace

float HealthDisplayer::MaxHealth() const {
    return damageable->MaxHealth();
}

void HealthDisplayer::HandleCreated() {
    damageable = Object().FindInParents<IDamageable>();
    if (damageable) {
        damageable->HealthChanged().Add(*this, &HealthDisplayer::OnHealthChanged);
    }
}

void HealthDisplayer::HandleEnabled() {
    // Whatever happened while it was off, it shows the health as it is now.
    SetHealth(damageable->Health());
}

void HealthDisplayer::HandleDestroyed() {
    if (damageable) {
        damageable->HealthChanged().Remove(*this, &HealthDisplayer::OnHealthChanged);
    }
}

void HealthDisplayer::OnHealthChanged(IDamageable& sender) {
    SetHealth(sender.Health());
}

void HealthDisplayer_Bar::SetHealth(float value) {
    HealthDisplayer::SetHealth(value);
    fillImage->fillAmount = Health() / MaxHealth();
}

void HealthDisplayer_DelayedBar::SetHealth(float value) {
    // A routine cannot start on an inactive object; there is nobody to see the fall then anyway.
    if (_health < value || !Object().IsActiveInHierarchy()) {
        // A fall still easing down would take the bar below the health that it shows now.
        fillRoutine.Stop();
        fillImage->fillAmount = value / MaxHealth();
    } else {
        RestartRoutine(fillRoutine, DelayedFill());
    }
    HealthDisplayer::SetHealth(value);
}

Routine HealthDisplayer_DelayedBar::DelayedFill() {
    co_await Seconds(delay);
    const float target = Health() / MaxHealth();
    float velocity = 0;
    while (fillImage->fillAmount != target) {
        fillImage->fillAmount = Math::SettleTowards(fillImage->fillAmount, target, velocity, duration, Time::Delta());
        co_await NextFrame();
    }
}

void HealthDisplayer_Number::SetHealth(float value) {
    HealthDisplayer::SetHealth(value);
    text->SetText(fmt::format(fmt::runtime(stringToFormat), Math::RoundToInt(Health()), Math::RoundToInt(MaxHealth())));
}

void HealthDisplayer_Scaler::SetHealth(float value) {
    HealthDisplayer::SetHealth(value);
    const float share = std::clamp(Health() / MaxHealth(), 0.0f, 1.0f);
    target->SetLocalScale(minScale + (maxScale - minScale) * share);
}

float HealthDisplayer_AutoShowHide::CurrentAlpha() const {
    return canvasGroup->alpha;
}

void HealthDisplayer_AutoShowHide::SetCurrentAlpha(float alpha) {
    canvasGroup->alpha = alpha;
}

void HealthDisplayer_AutoShowHide::HandleCreated() {
    HealthDisplayer::HandleCreated();
    if (damageable) {
        damageable->Damaged().Add(*this, &HealthDisplayer_AutoShowHide::OnDamaged);
    }
}

void HealthDisplayer_AutoShowHide::HandleEnabled() {
    HealthDisplayer::HandleEnabled();
    SetCurrentAlpha(MinAlpha());
}

void HealthDisplayer_AutoShowHide::HandleDestroyed() {
    HealthDisplayer::HandleDestroyed();
    if (damageable) {
        damageable->Damaged().Remove(*this, &HealthDisplayer_AutoShowHide::OnDamaged);
    }
}

void HealthDisplayer_AutoShowHide::OnDamaged(IDamageable& sender, float /*damage*/, bool /*isCritical*/) {
    // A killing hit leaves it hidden.
    if (sender.IsAlive()) {
        Show();
    }
}

void HealthDisplayer_AutoShowHide::Show() {
    // Hidden away with its object, it has nothing to show, and no routine could run there.
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    RestartRoutine(showRoutine, ShowAndHide());
}

Routine HealthDisplayer_AutoShowHide::ShowAndHide() {
    const float fadeInSpeed = (MaxAlpha() - MinAlpha()) / fadeInDuration;
    while (CurrentAlpha() != MaxAlpha()) {
        SetCurrentAlpha(Math::MoveTowards(CurrentAlpha(), MaxAlpha(), FadeStep(fadeInSpeed)));
        co_await NextFrame();
    }
    co_await Seconds(idleDuration);
    const float fadeOutSpeed = (MaxAlpha() - MinAlpha()) / fadeOutDuration;
    while (CurrentAlpha() != MinAlpha()) {
        SetCurrentAlpha(Math::MoveTowards(CurrentAlpha(), MinAlpha(), FadeStep(fadeOutSpeed)));
        co_await NextFrame();
    }
    showRoutine = {};
}

}  // namespace DrelkAssets::DamageableSystem
