#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Assets.hpp"

/// How the race's rivals pace themselves.
class LiveOpsRankScriptable : public Asset {
public:
    /// Each gives the share of a rival's end score over the race's progress. The last is a spare that is never drawn.
    std::vector<AnimationCurve> scoreCurves;

    int GetRandomCurveIndex() const;
    const AnimationCurve& GetCurve(int curveIndex) const;
    int GetNewScore(int curveIndex, int totalScore, float timeProgress) const;
};
