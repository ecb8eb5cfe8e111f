/*
 * Picks one tip at random per call and shows its term with a picture, or with an animation that
 * starts after a delay. Both classes draw through the same helper.
 */
#include "home/loading/LoadingScreenTipManager.hpp"

#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/ui/Image.hpp"

namespace {

// An empty list has no valid index, so `at` throws: a list needs at least one tip.
template <class Tip>
const Tip& AnyOf(const std::vector<Tip>& tips) {
    return tips.at(Random::Cosmetic().Range(0, Lists::Count(tips)));
}

}  // namespace

void LoadingScreenTipManager::Set() {
    const Tip& tip = AnyOf(tips);
    text->SetTerm(tip.text);
    image->sprite = tip.image;
    if (setNativeSize) {
        image->SetNativeSize();
    }
}

void LoadingScreenTipManager_Animated::Set() {
    for (const Tip& tip : tips) {
        tip.animation->Object().SetActive(false);
    }
    const Tip& tip = AnyOf(tips);
    text->SetTerm(tip.text);
    // Ends a wait left from an earlier call, or that call's animation would appear beside the new
    // tip's.
    reveal_.Stop();
    reveal_ = RunAfter(delay, [animation = tip.animation] {
        animation->Object().SetActive(true);
        animation->Play();
    });
}
