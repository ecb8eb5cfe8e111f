#pragma once

#include "content/sample/SampleLevels.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class NavMeshAgent;
class Scene;
class Text;

namespace DrelkAssets::GameManagement {
class GameStateManager;
}

/// The sample's action level: crows come for the grove's oranges, and the keeper drives them off with a sling. It is
/// the last of the levels that the kit's level manager cycles through, and is won once every crow has fallen and lost
/// once the crows have carried off every orange on the trees.
namespace SampleGrove {

constexpr const char* kGrove = SampleLevels::kCycle.back();

/// The grove's round: how many crows are still to fall and how many oranges the trees still bear. It ends the game,
/// won or lost, through the scene's game state, and shows the level's end.
class GroveRound final : public Component {
public:
    Ref<DrelkAssets::GameManagement::GameStateManager> gameState;
    /// Shown when the round is won or lost, a moment after its end.
    Ref<SceneObject> won;
    Ref<SceneObject> lost;
    /// What is left of each.
    Ref<Text> crowsText;
    Ref<Text> orangesText;
    int crows = 0;
    int oranges = 0;

    /// A crow has fallen: the last one wins the round.
    void CrowFell();
    /// A crow has carried off an orange: the last one loses the round.
    void OrangeStolen();
    bool IsPlaying() const;

private:
    void HandleStarted() override;
    void Show();
    void End(bool isWon);

    int crowsAtStart_ = 0;
};

/// Where things stand in the grove, for the recipes that people it.
struct GroveLayout {
    /// Where the keeper starts, at the south end.
    Vector3 keeperStart;
    /// The feet of the orange trees, which the crows make for.
    std::vector<Vector3> trees;
    /// Where crows come from, along the north end.
    std::vector<Vector3> crowGates;
    /// In front of the stall's counter, where the guide line leads.
    Vector3 stallFront;
    /// The open ground on the east, beside the first wall, kept free for the hillside.
    Vector3 hillsideAt;
};

const GroveLayout& Layout();

void BuildGrove(Scene& scene);

}  // namespace SampleGrove
