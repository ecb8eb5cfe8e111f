/*
 * Fills in and shows a booster's prompt, and lifts the booster's button above the rest until the
 * prompt closes. Open remembers the lifted button in liftedButton_, and Close puts that same one
 * back, so the two belong together.
 */
#include "match3/powerups/boosters/BoosterPromptScreen.hpp"

#include "framework/tutorial/TutorialOnTopManager.hpp"
#include "match3/powerups/boosters/Booster.hpp"
#include "match3/powerups/boosters/BoosterButton.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

void BoosterPromptScreen::HandleCreated() {
    UiScreenImpl::HandleCreated();
    // Inactive buttons are gathered as well, because this list is made once and a button may be
    // switched on later. FindButton checks for that at each opening.
    for (BoosterButton* button : Scenes::FindAll<BoosterButton>(Search::IncludeInactive)) {
        boosterButtons.emplace_back(button);
    }
}

void BoosterPromptScreen::Open(const BoosterBase& booster) {
    // A screen that is still on its way out would ignore being shown, and leave the booster waiting for ever.
    if (UiScreen().IsShown()) {
        UiScreen().OnHidden();
    }
    boosterIcon->sprite = booster.Icon();
    boosterName->SetTerm(booster.BoosterName());
    boosterPrompt->SetTerm(booster.Description());

    const BoosterButton* button = FindButton(booster);
    boosterButtonParticle->Object().SetActive(button != nullptr);
    if (button) {
        liftedButton_ = button->Object();
        onTopManager->SetOnTop_Canvas(*liftedButton_);
        // The lifted button is there to be seen; a tap on it must not count as another press.
        liftedButton_->Get<Canvas>().receivesPointer = false;
        boosterButtonParticle->Object().SetPosition(liftedButton_->Position());
    }
    UiScreen().Show();
}

void BoosterPromptScreen::Close() {
    UiScreen().Hide();
    // Emptied as it is read, so closing twice, or after no button was found, lowers nothing.
    if (const Ref<SceneObject> button = std::exchange(liftedButton_, nullptr)) {
        onTopManager->UnsetOnTop(*button);
    }
}

BoosterButton* BoosterPromptScreen::FindButton(const BoosterBase& booster) const {
    const auto found = std::ranges::find_if(boosterButtons, [&](const Ref<BoosterButton>& button) {
        return button && button->Object().IsActiveInHierarchy() && button->booster == &booster;
    });
    return found != boosterButtons.end() ? found->Get() : nullptr;
}
