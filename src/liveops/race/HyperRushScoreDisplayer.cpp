/*
 * Takes a text from the pool, places it and fills in its points, and later hides it: through the
 * animator if it and a trigger name are set, otherwise at once, so a template without animation
 * still goes away.
 */
#include "liveops/race/HyperRushScoreDisplayer.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/core/Strings.hpp"
#include "platform/text/Text.hpp"

HyperRushScoreDisplayer& HyperRushScoreDisplayer::Create(Vector3 position, int score) {
    auto& displayer = Get<HyperRushScoreDisplayer>();
    displayer.Object().SetPosition(position);
    displayer.SetScore(score);
    return displayer;
}

void HyperRushScoreDisplayer::SetScore(int score) {
    _score = score;
    scoreText->text = Strings::Replace(scoreFormat, "{0}", std::to_string(score));
}

void HyperRushScoreDisplayer::AnimateAndHide() {
    if (animator && !animateParameter.empty()) {
        animator->SetTrigger(animateParameter);
    } else {
        OnAnimationFinished();
    }
}
