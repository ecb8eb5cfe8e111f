#pragma once

#include "match3/powerups/boosters/BoosterPromptScreen.hpp"

class Button;
class PointerEventTrigger;
class Text;

/// Asks whether a booster should go ahead. A tap anywhere but on the button calls it off.
class BoosterConfirmationScreen final : public BoosterPromptScreen {
public:
    using Answer = std::function<void(bool isConfirmed)>;

    Ref<PointerEventTrigger> background;
    Ref<Button> button;
    Ref<Text> buttonText;

    void Show(const BoosterBase& booster, std::string confirmationText, Answer answer);

    void HandleCreated() override;

private:
    void Finish(bool isConfirmed);

    Answer onFinished;
};
