#pragma once

#include "match3/powerups/boosters/Booster.hpp"
#include "platform/core/AnimationCurve.hpp"

class Animator;
class BoosterConfirmationScreen;

/// Sends every uncovered piece and powerup to a random one of their cells. Its animator has the trigger "Play".
class BoosterShuffle final : public Booster<BoosterShuffle> {
public:
    static constexpr std::string_view kTypeName = "BoosterShuffle";

    float moveDuration = 0;
    /// The share of the way, over time from 0 to 1.
    AnimationCurve moveCurve;
    Ref<SceneObject> graphic;
    Ref<Animator> anim;

    // Its clip calls these. The pieces wait for the first.
    void AnimationFinishCall() { animOver = true; }
    void CoverDown();
    void DeactiveGraphic() { graphic->SetActive(false); }

    void HandleCreated() override;

private:
    Routine Use_Internal(Finished onFinished) override;
    Routine MoveItems();

    Ref<BoosterConfirmationScreen> boosterConfirmationScreen;
    bool animOver = false;
};
