/*
 * Drives the cover's alpha along curves, through static calls that reach the scene's one instance.
 * HandleCreated must have run before any of them, since it sets that instance.
 */
#include "match3/presentation/scenery/GridCover.hpp"

#include "framework/routines/AnimationCurveRunner.hpp"
#include "platform/render/SpriteRenderer.hpp"

using DrelkAssets::Utilities::AnimationCurveRunner;

void GridCover::HandleCreated() {
    instance = *this;
    mask->SetActive(false);
    cover->color.a = 0;
}

void GridCover::Activate(float maxAlphaMult) {
    instance->Fade(instance->coverUp, maxAlphaMult);
}

void GridCover::Deactive(float maxAlphaMult) {
    instance->Fade(instance->coverDownSimple, maxAlphaMult);
}

void GridCover::Deactive(Vector3 position, float maxAlphaMult) {
    instance->Reveal(position, maxAlphaMult);
}

void GridCover::Fade(const AnimationCurve& curve, float maxAlphaMult, Action finish) {
    const auto setStrength = [this, maxAlphaMult](float strength) { cover->color.a = maxAlphaMult * strength; };
    AnimationCurveRunner::Run(*this, curve, setStrength, std::move(finish));
}

void GridCover::Reveal(Vector3 position, float maxAlphaMult) {
    mask->SetPosition(position);
    // Shrunk before it is activated, so the hole never shows at the size left by an earlier
    // reveal.
    mask->SetLocalScale(0);
    mask->SetActive(true);
    // The mask goes when the coverDown curve ends, whatever the length of maskSizeCurve.
    Fade(coverDown, maxAlphaMult, [this] { mask->SetActive(false); });
    AnimationCurveRunner::Run(*this, maskSizeCurve, [this](float size) { mask->SetLocalScale(size); });
}
