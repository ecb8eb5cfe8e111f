#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

class LineRenderer;

namespace Kit {

class SmoothedPathCalculator;

/// A guide line on the ground along the smoothed way to a goal. It is drawn from the goal back to where it starts.
class TutorialArrow : public Component {
public:
    Ref<::LineRenderer> lineRenderer;
    Ref<SmoothedPathCalculator> pathCalculator;

    /// Draws the way over the navigation mesh between the two; an empty line when there is none.
    void DrawArrow(Vector3 startPosition, Vector3 targetPosition);
    /// Draws these points, smoothed.
    void DrawArrow(const std::vector<Vector3>& points);

private:
    void Show(std::vector<Vector3> points);
};

}  // namespace Kit
