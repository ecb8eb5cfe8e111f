#pragma once

#include "platform/scene/Component.hpp"

class Animator;
class Button;
class Text;

/// One star of the rate-us menu. Until a rating is chosen, a flash runs along the row now and then.
class MergeMenu_RateUsStarButton : public Component {
public:
    Ref<Button> _button;
    /// With the states "InitialFlash", "IdleOff" and "Show".
    Ref<Animator> _animator;
    Ref<Text> numText;

    int StarIndex() const { return index; }
    void Initialize(int starIndex, std::function<void(int)> onHit);
    /// Goes dark, and then lights up if it is among the chosen.
    void ShowChoice(int chosenIndex);

    void HandleCreated() override;

private:
    Routine Flash();

    int index = 0;
    std::function<void(int)> hitAction;
    RoutineHandle animation_;
};

/// The row of stars, which starts empty each time it is shown.
class MergeMenu_RateUsStarManager : public Component {
public:
    std::vector<Ref<MergeMenu_RateUsStarButton>> StarButtons;
    Event<int> OnStarNumChangeEvent;

    int SelectedStarCount() const { return selectedStarCount; }

    void HandleEnabled() override;

private:
    void StarHitAction(int index);

    int selectedStarCount = 0;
};
