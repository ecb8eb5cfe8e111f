/*
 * Builds the scene objects, animator states and triggers that the recipes of obstacles share.
 * Pictures hang under a body, the body's animator gets clips, and components on the graphic fire
 * the triggers that play them. State and trigger names are plain strings that have to agree
 * between the functions. The reaction clips all lead back to "Idle", so an animator that is passed
 * in needs a state of that name, such as AddReactions gives it.
 */
#include "content/match3/obstacles/ObstacleParts.hpp"

#include "match3/presentation/graphics/GridContentAnimators.hpp"
#include "match3/presentation/graphics/GridItemGraphicHighlightManager.hpp"
#include "match3/presentation/graphics/GridItemGraphicOnTopManager.hpp"

namespace ObstacleParts {

SceneObject& AddBody(const Component& graphic, Vector2 position) {
    SceneObject& body = graphic.Object().AddChild("Body");
    body.SetLocalPosition({position, 0});
    return body;
}

SpriteRenderer& AddPart(SceneObject& parent, std::string_view name, int order, Vector2 position) {
    return AddSprite(parent, fmt::format("board/obstacles/{}", name), order, position);
}

// The stage number is also the sorting order: for a count of 3, name_3 lies at order 3 over name_2
// and name_1. A count of 0 gives an empty list.
ByCount::Objects AddStages(SceneObject& parent, std::string_view name, int count) {
    ByCount::Objects stages;
    for (int stage = 1; stage <= count; ++stage) {
        stages.emplace_back(AddPart(parent, fmt::format("{}_{}", name, stage), stage).Object());
    }
    return stages;
}

// File names count from 1 but the list from 0, so name_1 is at index 0.
std::vector<Ref<Sprite>> StageSprites(std::string_view name, int count) {
    std::vector<Ref<Sprite>> sprites;
    for (int stage = 1; stage <= count; ++stage) {
        sprites.emplace_back(Sprite::Named(fmt::format("board/obstacles/{}_{}", name, stage)));
    }
    return sprites;
}

std::string_view ColorName(int colorIndex) {
    return Match3::ColorUtility::GetColorName(Match3::ColorUtility::GetColor(colorIndex));
}

void AddOnTop(const Component& graphic) {
    auto& onTop = graphic.Object().Add<GridItemGraphicOnTopManager_2D>();
    onTop.defaultSortingOrder = BoardOrder::kItems;
    onTop.onTopSortingOrder = BoardOrder::kOnTop;
}

// Call this once all pictures are in place, since the search below runs a single time and later
// ones would be left out.
void MakeLoose(const Component& graphic, Animator& animator) {
    constexpr float kHighlight = 0.35f;
    SceneObject& object = graphic.Object();
    // Inactive pictures are included, because a stage that is switched off now may be shown later.
    for (SpriteRenderer* picture : object.FindAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        picture->maskInteraction = MaskInteraction::VisibleOutsideMask;
        auto& highlight = object.Add<GridItemGraphicHighlightManager_SpriteMaterialTintSetter>();
        highlight.highlight = picture;
        highlight.maxHighlight = kHighlight;
    }
    AddOnTop(graphic);

    // The squash and the dip share their key times: at 0.06 the picture is 0.86 high and 0.07
    // lower, so it seems to press into the ground, then it overshoots and settles at 0.26.
    const Clip land = Clip("Land")
                          .Squash({{0, 1}, {0.06f, 0.86f, Ease::Out}, {0.16f, 1.05f}, {0.26f, 1}})
                          .MoveByY({{0, 0}, {0.06f, -0.07f, Ease::Out}, {0.16f, 0.04f}, {0.26f, 0}});
    animator.Add(land).OnTrigger().Then("Idle");
    auto& gravity = object.Add<GridItemGraphicGravityAnimator_AnimatorTrigger>();
    gravity.animator = animator;
    gravity.trigger = "Land";
}

void AddTapWobble(const Component& graphic, Animator& animator) {
    AddWobble(animator);
    auto& clicked = graphic.Object().Add<GridContentClickedAnimator_AnimatorTrigger>();
    clicked.animator = animator;
    clicked.trigger = "Clicked";
}

Animator& AddReactions(SceneObject& body) {
    auto& animator = body.Add<Animator>();
    animator.Add(Clip("Idle"));
    animator.Add(Flinch()).OnTrigger().Then("Idle");
    return animator;
}

void AddWobble(Animator& animator) {
    animator.Add(Clip("Clicked").RotateBy(Keys::Shake(5, 0.35f))).OnTrigger().Then("Idle");
}

Clip Flinch(float cells) {
    // Divided by the size so that the edge moves equally far: one cell grows by 0.14, two cells by
    // 0.07 of twice the width. `cells` must not be 0.
    const float swell = 0.14f / cells;
    return Clip("Hit")
        .ScaleBy({{0, 1}, {0.05f, 1 + swell, Ease::Out}, {0.16f, 1 - swell / 3}, {0.26f, 1}})
        .RotateBy(Keys::Shake(6 / cells, 0.26f, 3));
}

}  // namespace ObstacleParts
