/*
 * Lets the player pick a star and lights the row up to it. Enabling the row resets the count and
 * gives each star its index and a callback. A tap goes through that callback to StarHitAction,
 * which passes the choice to all stars and then reports the count.
 */
#include "home/rating/MergeMenu_RateUsStarManager.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"

namespace {

constexpr float kFlashStagger = 0.15f;
constexpr float kFlashInterval = 2.8f;
constexpr float kLightStagger = 0.064f;

}  // namespace

void MergeMenu_RateUsStarButton::HandleCreated() {
    // Index and callback are read at the time of the tap, so Initialize can replace them without
    // wiring the button again, but it has to have run before the first tap.
    _button->onClick.Add(*this, [this] {
        hitAction(index);
        Log::Info("RateUs {} ButtonAction {}", Object().Name(), index);
    });
}

void MergeMenu_RateUsStarButton::Initialize(int starIndex, std::function<void(int)> onHit) {
    index = starIndex;
    hitAction = std::move(onHit);
    numText->text = std::to_string(index + 1);
    RestartRoutine(animation_, Flash());
}

Routine MergeMenu_RateUsStarButton::Flash() {
    _animator->Play("IdleOff");
    // Index 2 starts 0.3 s late; as all stars repeat at the same interval, the wave keeps its
    // shape.
    co_await Seconds(index * kFlashStagger);
    while (true) {
        _animator->Play("InitialFlash");
        co_await Seconds(kFlashInterval);
    }
}

void MergeMenu_RateUsStarButton::ShowChoice(int chosenIndex) {
    _animator->Play("IdleOff");
    // Otherwise the flash, or a light still due from an earlier choice, would play over the new
    // one.
    animation_.Stop();
    if (index <= chosenIndex) {
        animation_ = RunAfter(index * kLightStagger, [this] { _animator->Play("Show"); });
    }
}

void MergeMenu_RateUsStarManager::HandleEnabled() {
    selectedStarCount = 0;
    for (int i = 0; i < Lists::Count(StarButtons); ++i) {
        StarButtons[i]->Initialize(i, [this](int index) { StarHitAction(index); });
    }
    OnStarNumChangeEvent.Raise(0);
}

void MergeMenu_RateUsStarManager::StarHitAction(int index) {
    Log::Info("RateUs {} StarHitAction {}", Object().Name(), index);
    selectedStarCount = index + 1;
    for (const auto& star : StarButtons) {
        star->ShowChoice(index);
    }
    OnStarNumChangeEvent.Raise(selectedStarCount);
}
