#pragma once

#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

#include <string>

class CanvasGroup;
class Image;
class Text;

namespace DrelkAssets::DamageableSystem {

class IDamageable;

/// Mirrors the health of the damageable on its own object or the nearest parent that has one. Each variant turns the
/// health it is given into something to see; the base only keeps it in step.
class HealthDisplayer : public Component {
public:
    /// Found when created.
    Ref<IDamageable> damageable;

    virtual float Health() const { return _health; }
    virtual void SetHealth(float value) { _health = value; }
    float MaxHealth() const;

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDestroyed() override;

    float _health = 0;

private:
    void OnHealthChanged(IDamageable& sender);
};

/// Fills an image to the share of health that is left. Above the maximum or below nothing, the share is not clamped.
class HealthDisplayer_Bar : public HealthDisplayer {
public:
    Ref<Image> fillImage;

    void SetHealth(float value) override;
};

/// A bar that rises at once but falls only once the hits have paused for `delay` seconds, and then eases down.
class HealthDisplayer_DelayedBar : public HealthDisplayer {
public:
    Ref<Image> fillImage;
    /// Game seconds.
    float delay = 0.5f;
    /// About how long the fall takes.
    float duration = 0.25f;
    RoutineHandle fillRoutine;

    void SetHealth(float value) override;

private:
    Routine DelayedFill();
};

/// Writes the health and its maximum, each rounded to a whole number, into a text.
class HealthDisplayer_Number : public HealthDisplayer {
public:
    Ref<Text> text;
    /// `{0}` is the health and `{1}` the maximum.
    std::string stringToFormat = "{0}/{1}";

    void SetHealth(float value) override;
};

/// Scales a part from `minScale` with no health left to `maxScale` at full health.
class HealthDisplayer_Scaler : public HealthDisplayer {
public:
    Ref<SceneObject> target;
    Vector3 minScale{0, 0, 0};
    Vector3 maxScale{1, 1, 1};

    void SetHealth(float value) override;
};

/// Keeps a display hidden until its damageable is hit and survives, then fades it in, holds it, and fades it out. Hits
/// while it shows keep it up.
class HealthDisplayer_AutoShowHide : public HealthDisplayer {
public:
    Ref<CanvasGroup> canvasGroup;
    /// x: the alpha when hidden, y: when shown.
    Vector2 alphaRange{0, 1};
    float fadeInDuration = 0.15f;
    float idleDuration = 1.5f;
    float fadeOutDuration = 0.5f;
    RoutineHandle showRoutine;

    float MinAlpha() const { return alphaRange.x; }
    float MaxAlpha() const { return alphaRange.y; }
    float CurrentAlpha() const;
    void SetCurrentAlpha(float alpha);

    void Show();

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDestroyed() override;

private:
    void OnDamaged(IDamageable& sender, float damage, bool isCritical);
    Routine ShowAndHide();
};

}  // namespace DrelkAssets::DamageableSystem
