/*
 * Turns a curve and an end score into the score that a rival has at a given moment.
 */
#include "liveops/race/LiveOpsRankScriptable.hpp"

#include "platform/core/Lists.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Random.hpp"

int LiveOpsRankScriptable::GetRandomCurveIndex() const {
    return Random::Range(0, Lists::Count(scoreCurves) - 1);
}

const AnimationCurve& LiveOpsRankScriptable::GetCurve(int curveIndex) const {
    return scoreCurves.at(Math::Clamp(curveIndex, 0, Lists::Count(scoreCurves) - 1));
}

int LiveOpsRankScriptable::GetNewScore(int curveIndex, int totalScore, float timeProgress) const {
    // An end score of 833 at a curve value of 0.5 gives 416.5, which becomes 416.
    return Math::FloorToInt(GetCurve(curveIndex).Evaluate(timeProgress) * static_cast<float>(totalScore));
}
