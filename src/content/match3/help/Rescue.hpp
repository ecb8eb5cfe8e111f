#pragma once

#include "content/match3/BoardOrder.hpp"
#include "content/match3/help/Pesteh.hpp"
#include "platform/particles/ParticleSettings.hpp"

#include <string>

namespace HelpLevels {
class GraphicManager;
class LevelManager;
class TargetItemDisplayerBase;
}  // namespace HelpLevels

/// The sorting orders of a help level's picture, all behind the board.
namespace RescueOrder {
constexpr int kPlace = BoardOrder::kTiles - 100;
constexpr int kBehind = kPlace + 10;
constexpr int kPesteh = kPlace + 20;
constexpr int kInFront = kPlace + 30;
}  // namespace RescueOrder

/// Writes the template of one help level. Positions are world units from the middle of the screen, on which the
/// picture is centred; what must stay in sight while a board is played lies within x = ±4.5 and between y = -1 and 6.
class Rescue {
public:
    /// A task is named after its prop, and so are its board in assets/levels/help, its sprite and its caption.
    struct Task {
        std::string prop;
        /// Where the prop goes once it is won, and the size at which it arrives.
        Vector2 destination;
        float scale = 0.5f;
        /// Optional: how it is put to use there, before it vanishes.
        std::optional<Clip> use;
        /// What happens then.
        Timeline outcome;
    };

    Rescue(SceneObject& root, std::string_view place, std::string_view titleTerm);

    SceneObject& Picture() const { return picture_; }
    /// A prop of story/help/props.
    static SceneObject& AddProp(SceneObject& parent, std::string_view prop, int order, Vector2 position,
                                float scale = 1);
    /// The same, hidden until a timeline shows it with `Reveal`.
    static SceneObject& AddHiddenProp(SceneObject& parent, std::string_view prop, int order, Vector2 position,
                                      float scale = 1);
    static Clip Reveal(SceneObject& prop);
    /// For timelines: particles that burst at a point.
    Clip Burst(Vector2 position, ParticleSettings particles) const;

    void OpenWith(const Pesteh& pesteh);
    /// These tasks open together, when all earlier ones are won. They may be won in any order.
    void AddGroup(std::vector<Task> tasks);
    /// Pesteh jumps for joy at that position.
    void FinishWith(const Pesteh& pesteh, Vector2 position);

private:
    HelpLevels::TargetItemDisplayerBase& AddWonItem(const Task& task, bool isUncovered) const;

    SceneObject& picture_;
    HelpLevels::GraphicManager& graphics_;
    HelpLevels::LevelManager& manager_;
    Ref<SceneObject> title_;
};
