#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::Utilities {

/// A box of allowed positions between two marker objects, in which a free spot can be looked for.
class Bounds : public Component {
public:
    struct Spot {
        Vector3 position;
        /// False when every try was taken; the position is then the last one tried.
        bool found = false;
    };

    Ref<SceneObject> minPos;
    Ref<SceneObject> maxPos;
    int obstacleLayerMask = 0;

    Vector3 MinPos() const { return minPos->Position(); }
    void SetMinPos(Vector3 position) { minPos->SetPosition(position); }
    Vector3 MaxPos() const { return maxPos->Position(); }
    void SetMaxPos(Vector3 position) { maxPos->SetPosition(position); }

    /// On the horizontal plane, whatever the height.
    bool IsWithinBounds2D(Vector3 position, float padding) const;
    bool IsWithinBounds(Vector3 position, float padding) const;

    /// The padding keeps the spot from the sides, not from the floor and the ceiling.
    Spot GetRandomPos(Vector3 obstacleSearchOffset, float obstacleSearchRadius, float padding) const;
    Spot GetRandomPos(float obstacleSearchRadius, float padding) const;
};

}  // namespace DrelkAssets::Utilities
