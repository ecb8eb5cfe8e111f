/*
 * Holds what the layered obstacles add to the shared counted graphic: sounds, animations and
 * clicks. Most of the work stays in the base, which the overrides call for the listening and the
 * particle. The color block stands apart, as it chooses a set of objects by colour before it shows
 * its count.
 */
#include "match3/presentation/obstacles/LayeredBlockGraphics.hpp"

#include "match3/engine/effects/FxManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"

namespace {

void PlayBoxSound(int count) {
    Fx::Play(count <= 0 ? FxManager::Provider().boxBreak_sfx : FxManager::Provider().boxHit_sfx);
}

}  // namespace

void VaseGraphic::OnExploded(Vase& vase) {
    // A count without an entry skips the animation as well as the particle: with two entries, only
    // hits that leave 0 or 1 are answered.
    if (Lists::HasIndex(explodeParticleTemplates, vase.CurrentCount())) {
        vaseAnim->Play();
        CountedGraphic::OnExploded(vase);
    }
}

void BlockGraphic::OnExploded(Block& block) {
    PlayBoxSound(block.CurrentCount());
    CountedGraphic::OnExploded(block);
}

void StoneStatueGraphic::Apply_Internal(StoneStatue& statue) {
    Listen(statue.Clicked, &StoneStatueGraphic::OnClicked);
    // The base listens for the count and the hits and shows the first count, so leaving out this
    // call would freeze the picture.
    CountedGraphic::Apply_Internal(statue);
}

void StoneStatueGraphic::OnClicked() {
    if (animator) {
        animator->SetTrigger(clickedParameter);
    }
}

void StoneStatueGraphic::OnExploded(StoneStatue& statue) {
    if (animator) {
        animator->SetTrigger(hitParameter);
    }
    CountedGraphic::OnExploded(statue);
    Fx::Play(ByCount::At(hit_sfx, statue.CurrentCount()));
}

void ColorBlockGraphic::Apply_Internal(ColorBlock& block) {
    Listen(block.CountChanged, &ColorBlockGraphic::UpdateGraphics);
    Listen(block.Exploded, &ColorBlockGraphic::OnExploded);
    UpdateGraphics(block);
}

/// The colour is read each time, since the block may come back from its pool in another.
void ColorBlockGraphic::UpdateGraphics(ColorBlock& block) {
    const int colorIndex = Match3::ColorUtility::GetColorIndex(block.ColorGroup());
    // Points into the vector, so the vector must not be resized while a block is shown. An index
    // outside the table gives null, and then hits make only their sound.
    currentColorGraphic = Lists::HasIndex(colorGraphics, colorIndex) ? &colorGraphics[colorIndex] : nullptr;
    for (const BlockColorGraphic& color : colorGraphics) {
        // Goes over the other colours too, with a count of 0, to hide what an earlier block left
        // on.
        ByCount::ShowUpTo(color.graphics, &color == currentColorGraphic ? block.CurrentCount() : 0);
    }
}

void ColorBlockGraphic::OnExploded(ColorBlock& block) {
    PlayBoxSound(block.CurrentCount());
    if (currentColorGraphic) {
        SpawnUpright(ByCount::At(currentColorGraphic->explodeParticleTemplates, block.CurrentCount()), block.Object());
    }
}
