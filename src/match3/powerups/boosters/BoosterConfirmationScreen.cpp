/*
 * Turns a click on the button or on the background into a yes or no for whoever opened the screen.
 */
#include "match3/powerups/boosters/BoosterConfirmationScreen.hpp"

#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PointerEventTrigger.hpp"

void BoosterConfirmationScreen::HandleCreated() {
    BoosterPromptScreen::HandleCreated();
    button->onClick.Add(*this, &BoosterConfirmationScreen::Finish, true);
    background->On(PointerEventType::Click).Add(*this, &BoosterConfirmationScreen::Finish, false);
}

void BoosterConfirmationScreen::Show(const BoosterBase& booster, std::string confirmationText, Answer answer) {
    buttonText->text = std::move(confirmationText);
    onFinished = std::move(answer);
    Open(booster);
}

void BoosterConfirmationScreen::Finish(bool isConfirmed) {
    if (onFinished) {
        Close();
        // Emptied before it runs, so a second tap finds no callback and the answer is given once.
        std::exchange(onFinished, {})(isConfirmed);
    }
}
