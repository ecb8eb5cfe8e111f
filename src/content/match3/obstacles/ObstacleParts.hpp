#pragma once

#include "content/framework/Sounds.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/match3/obstacles/ObstacleEffects.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Templates.hpp"

/// What the recipes of all obstacles are put together from. A template is the content on its root, a child that carries
/// the graphic and sorts as one, and under that a body with the pictures, which clips move.
namespace ObstacleParts {

/// A graphic that is built into its content's template.
template <class Graphic>
Graphic& AddGraphic(SceneObject& root, int order = BoardOrder::kItems) {
    SceneObject& object = root.AddChild("Graphic");
    object.Add<SortingGroup>().sortingOrder = order;
    auto& graphic = object.Add<Graphic>();
    graphic.autoApplyToParent = true;
    return graphic;
}

SceneObject& AddBody(const Component& graphic, Vector2 position = {});

/// A picture of "board/obstacles/".
SpriteRenderer& AddPart(SceneObject& parent, std::string_view name, int order = 0, Vector2 position = {});
/// The pictures name_1 to name_count, each over the one before.
ByCount::Objects AddStages(SceneObject& parent, std::string_view name, int count);
std::vector<Ref<Sprite>> StageSprites(std::string_view name, int count);

/// "red" to "purple".
std::string_view ColorName(int colorIndex);

/// Lets the item rise over its neighbours when the board asks for it.
void AddOnTop(const Component& graphic);
/// Makes a graphic with all its pictures behave like a piece's: it lights up under the finger, rises while it is
/// swapped, is hidden where it falls through a hole, and bounces on landing. The bounce is a state of the animator.
void MakeLoose(const Component& graphic, Animator& animator);
/// The same for a tap, which makes it wobble.
void AddTapWobble(const Component& graphic, Animator& animator);

/// An animator that rests in "Idle", and flinches on the trigger "Hit".
Animator& AddReactions(SceneObject& body);
/// Adds the state that the trigger "Clicked" plays.
void AddWobble(Animator& animator);
/// A short jolt that suits something of that many cells across.
Clip Flinch(float cells = 1);

/// Plays a sound of "obstacle/" whenever the event is raised.
template <class... Args>
void SoundOn(Event<Args...>& event, std::string_view sound) {
    event.Add(Sound(fmt::format("obstacle/{}", sound)), &DrelkAssets::Audio::ScriptableAudio::Play);
}

template <class... Args>
void FlinchOn(Event<Args...>& event, Animator& animator) {
    event.Add(animator, [&animator] { animator.SetTrigger("Hit"); });
}

}  // namespace ObstacleParts
