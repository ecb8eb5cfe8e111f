/*
 * Draws a cell's body through a mask that fits its open sides, those with no neighbour of the
 * region. ChooseMask turns the open sides into bits and finds a mask and a number of quarter turns
 * that match them. Diagonal neighbours play no part in this. The overlays for the inner corners
 * are copied once, on creation, and UpdateTexture shows or hides them with the body.
 */
#include "match3/presentation/borders/ContextualTextureManager.hpp"

#include "framework/helpers/LifecycleListeners.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

// The open sides of a cell as bits, clockwise from the top.
constexpr unsigned kTop = 1;
constexpr unsigned kRight = 2;
constexpr unsigned kBottom = 4;
constexpr unsigned kLeft = 8;
constexpr unsigned kAllSides = kTop | kRight | kBottom | kLeft;
constexpr int kSideCount = 4;
constexpr float kQuarterTurn = 90;

// Rotates the four side bits, and the mask drops what overflows. Top and right (3) turned once
// give 6, right and bottom; left (8) turned once gives 16 | 1, cut to 1, the top.
unsigned TurnedClockwise(unsigned sides, int quarters) {
    return ((sides << quarters) | (sides >> (kSideCount - quarters))) & kAllSides;
}

}  // namespace

void ContextualTextureManager::HandleCreated() {
    ContextualManager::HandleCreated();
    for (const Ref<SpriteRenderer>& corner : concaveCorners) {
        concaveCornerOverlays.emplace_back(CopyCorner(*corner));
    }
}

SpriteRenderer& ContextualTextureManager::CopyCorner(SpriteRenderer& corner) const {
    SceneObject& original = corner.Object();
    SceneObject& parent = GetParentForConcaveCornerOverlay(original);
    SceneObject& copy = original.AddChild(original.Name() + " overlay");
    // A copy left under its corner is hidden along with it. One moved to another parent is not, so
    // listeners pass on the corner's state.
    if (&parent != &original) {
        copy.SetParent(parent, Keep::WorldPose);
        // The listeners report later changes only, so the present state is copied by hand.
        copy.SetActive(original.IsActiveSelf());
        original.Add<EnabledListener>().onEnabled.Add(copy, &SceneObject::SetActive, true);
        original.Add<DisabledListener>().onDisabled.Add(copy, &SceneObject::SetActive, false);
    }

    auto& overlay = copy.Add<SpriteRenderer>();
    overlay.sprite = corner.sprite;
    overlay.maskInteraction = corner.maskInteraction;
    overlay.sortingOrder = spriteRenderer->sortingOrder + 1;
    overlay.SetSharedMaterial(concaveCornerMaterial);
    const Rectangle uv = corner.sprite->UvRect();
    // Goes into this renderer's overrides because the material is shared by all the overlays.
    overlay.overrides.SetVector("_UVRect", {uv.min, uv.size});
    return overlay;
}

void ContextualTextureManager::UpdateTexture() {
    const bool isShown = CanShow();
    spriteRenderer->SetEnabled(isShown);
    for (const Ref<SpriteRenderer>& overlay : concaveCornerOverlays) {
        // Touches the renderer alone; the object's active state belongs to the corner's listeners,
        // and both must be on for the overlay to show.
        overlay->SetEnabled(isShown);
    }
    if (!isShown) {
        return;
    }

    const Neighbourhood has = Neighbours();
    const auto [mask, clockwiseDegrees] = ChooseMask(has);
    // Without this, a missing mask would leave the previous one in place.
    spriteRenderer->overrides.Clear();
    if (mask) {
        spriteRenderer->overrides.SetSprite(Property::kMaskTex, *mask);
    }
    // Angles grow counterclockwise, hence the minus.
    spriteRenderer->Object().SetLocalAngle(-clockwiseDegrees);

    if (Log::IsOn()) {
        Log::Info("{}, rotation : (0.00, 0.00, {:.2f})", DescribeCell(has), spriteRenderer->Object().LocalAngle());
    }
}

ContextualTextureManager::TurnedMask ContextualTextureManager::ChooseMask(const Neighbourhood& has) const {
    const unsigned open =
        (has.top ? 0 : kTop) | (has.right ? 0 : kRight) | (has.bottom ? 0 : kBottom) | (has.left ? 0 : kLeft);
    const std::pair<unsigned, Ref<Sprite>> masks[] = {{kTop, topMask},
                                                      {kTop | kRight, topRightMask},
                                                      {kTop | kBottom, topBottomMask},
                                                      {kTop | kRight | kBottom, topRightBottomMask},
                                                      {kAllSides, topRightBottomLeftMask}};
    // With right and bottom open (6), topMask gives 1, 2, 4 and 8, then topRightMask gives 3 and
    // 6, a match after one turn, so 90 degrees. The five masks reach 4 + 4 + 2 + 4 + 1 = 15
    // patterns, so defaultMask is left for a cell with no open side.
    for (const auto& [sides, mask] : masks) {
        for (int quarters = 0; quarters < kSideCount; ++quarters) {
            if (TurnedClockwise(sides, quarters) == open) {
                return {mask, static_cast<float>(quarters) * kQuarterTurn};
            }
        }
    }
    return {defaultMask, 0};
}
