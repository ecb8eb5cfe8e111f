#pragma once

#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace DrelkAssets::Navigation {
class PositionalMovement_NavMesh;
}

/// The sample's crows: black birds that walk the orchard from tree to tree, stand at each trunk facing it and peck at
/// the fallen fruit a while, then go on. Health, bars and lasting effects are for others to give them: a stun or a
/// freeze that holds a crow's mover holds its round too, and lets it go on where it was.
namespace SampleCrows {

/// How fast a crow walks and turns.
constexpr float kCrowSpeed = 1.6f;
constexpr float kCrowTurnSpeed = 300;
/// How far a crow keeps from the others, and from the trunks.
constexpr float kCrowRadius = 0.25f;

/// Walks its crow from one tree to the next, round and round, while it is enabled: to a spot beside the trunk on its
/// own side, turned to face it, and pecks there for `peckSeconds`.
class CrowRound final : public Component {
public:
    /// The feet of the trees it visits, in order.
    std::vector<Vector3> trees;
    /// How far from the middle of a trunk it stands.
    float standOff = 0.75f;
    float peckSeconds = 1.5f;
    /// Trees that it has stood at, facing the trunk.
    int treesReached = 0;
    Event<CrowRound&> ReachedTree;

    /// Where it stands at a tree, coming from `from`.
    Vector3 SpotBeside(Vector3 tree, Vector3 from) const;
    /// The tree it is going to, or stands at.
    Vector3 CurrentTree() const { return trees[next_ % trees.size()]; }

protected:
    void HandleEnabled() override;

private:
    Routine WalkTheRound();

    std::size_t next_ = 0;
};

/// A crow at `feet` with its round of `trees`, in a recipe or a live scene: a positional mover on the navigation mesh,
/// an animator that hops its body while it walks and bobs its head at rest, and the round.
DrelkAssets::Navigation::PositionalMovement_NavMesh& AddCrow(SceneObject& parent, Vector3 feet,
                                                             std::vector<Vector3> trees);

/// `count` crows round `center`, each starting its round at another of the `trees`.
SceneObject& AddCrows(SceneObject& parent, Vector3 center, int count, const std::vector<Vector3>& trees);

}  // namespace SampleCrows
