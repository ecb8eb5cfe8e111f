#pragma once

#include "framework/pools/PooledComponent.hpp"

class Animator;
class Text;

/// The race's points, floating over the place where they were earned.
class HyperRushScoreDisplayer : public PooledComponent {
public:
    Ref<Text> scoreText;
    std::string scoreFormat = "+{0}";
    Ref<Animator> animator;
    /// Triggers a clip that must end by calling `OnAnimationFinished`.
    std::string animateParameter;

    /// Called on the template.
    HyperRushScoreDisplayer& Create(Vector3 position, int score);

    int Score() const { return _score; }
    void SetScore(int score);
    void AnimateAndHide();
    void OnAnimationFinished() { Object().SetActive(false); }

private:
    int _score = 0;
};
