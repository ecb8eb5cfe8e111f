#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class SpriteRenderer;

/// Dims the board while an effect takes it over. A scene has one; `maxAlphaMult` is how dark it gets.
class GridCover final : public Component {
public:
    Ref<SpriteRenderer> cover;
    AnimationCurve coverUp;
    /// The cover's strength during a reveal through the mask.
    AnimationCurve coverDown;
    AnimationCurve coverDownSimple;
    AnimationCurve maskSizeCurve;
    /// Cuts the reveal out of the cover.
    Ref<SceneObject> mask;

    static void Activate(float maxAlphaMult);
    static void Deactive(float maxAlphaMult);
    /// Lifts the cover in a circle that grows from `position`.
    static void Deactive(Vector3 position, float maxAlphaMult);

    void HandleCreated() override;

private:
    void Fade(const AnimationCurve& curve, float maxAlphaMult, Action finish = {});
    void Reveal(Vector3 position, float maxAlphaMult);

    static inline Ref<GridCover> instance;
};
