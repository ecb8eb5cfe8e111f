/*
 * Assembles the bubbles that float over the map. AttachBubbleParts gives a bubble its touch
 * handling, movement, picture, texts and animation, and connects these through a shared helper.
 * BuildStorageBubble uses it for the storage kind, and AddStorageBubbles gives the result to a
 * master as a template.
 */
#include "content/merge/GardenBubbles.hpp"

#include "content/framework/Sounds.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "merge/bubbles/BubbleMaster_Storage.hpp"
#include "merge/bubbles/MergeBubbleEnum.hpp"
#include "merge/bubbles/MergeBubblePref.hpp"
#include "merge/bubbles/MergeBubblePref_Graphic.hpp"
#include "merge/bubbles/MergeBubblePref_Movement.hpp"
#include "merge/bubbles/MergeBubblePref_Storage.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/touch/MergeTouchable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

using namespace Widgets;

namespace {

// Sets what is particular to this kind and leaves the rest to AttachBubbleParts. One template
// serves two titles, chosen by the MergeBubbleEnum value.
void BuildStorageBubble(SceneObject& root) {
    auto& bubble = root.Add<MergeBubblePref_Storage>();
    bubble.noEmptyCellToast = "Merge/BoardFull";
    bubble.titleList = {{MergeBubbleEnum::Storage, "Merge/Bubble/Storage"},
                        {MergeBubbleEnum::Balloon, "Merge/Bubble/Balloon"}};
    AttachBubbleParts(bubble, "merge/board/bubble", Vector2(160), Middle(0, 8, 108));
    // Has to follow AttachBubbleParts, which creates the helper and the touchable that this line
    // reaches through.
    bubble.bubblePrefHelper->mergeTouchable->OnClick.Add(Sound("merge/bubble_pop"),
                                                         &DrelkAssets::Audio::ScriptableAudio::Play);
}

}  // namespace

// The bubble must already be on its object, as the parts are added to that same object.
SceneObject& AttachBubbleParts(MergeBubblePref& bubble, std::string_view picture, Vector2 size, Box itemBox) {
    SceneObject& root = bubble.Object();
    auto& touchable = root.Add<MergeTouchable>();
    touchable.isClickable = true;
    touchable.isDragable = true;
    // The hub between the parts: movement and graphic both point to the helper, and the helper
    // points back to the touchable and the graphic.
    auto& helper = root.Add<MergeBubblePref_Helper>();
    helper.mergeTouchable = touchable;
    bubble.bubblePrefHelper = helper;
    bubble.itemHolder = MergeCatalogue();
    bubble.bubbleMovement = root.Add<MergeBubblePref_Movement>();
    bubble.bubbleMovement->bubbleHelper = helper;
    bubble.bubbleMovement->_mergeTouchable = touchable;

    // Three nested objects carry three motions. The root is moved by the movement component, this
    // one bobs, and the body below squashes. On a single object the animations would write over
    // each other.
    SceneObject& floating = AddGroup(root, "Float");
    Bob(floating, 7);
    Image& skin = AddImage(floating, picture, Sized(size.x, size.y));
    skin.raycastTarget = true;
    SceneObject& body = skin.Object();
    // The tag goes on the picture that is hit, while the MergeTouchable is on the root above it.
    body.SetTag(MergeTouchable::kTag);

    auto& graphic = root.Add<MergeBubblePref_Graphic>();
    helper.bubbleGraphic = graphic;
    graphic.bubbleHelper = helper;
    graphic.mergeTouchable = touchable;
    graphic.layerHolder = HomeLayers();
    graphic.itemHolder = MergeCatalogue();
    graphic._canvas = root.Add<Canvas>(0);
    graphic.iconImage = AddImage(body, "", itemBox);
    graphic.countText = AddText(body, "Count", "", TopRight(-20, -24, 70, 56), TextStyles::kLight.Sized(42));
    // The label starts with the storage title for any kind of bubble. The graphic is given its
    // term, not the text itself.
    graphic.titleText =
        TermOf(AddLabel(body, "Merge/Bubble/Storage", Bottom(0, 12, 170, 46), TextStyles::kLight.Sized(30)));
    graphic._animator = body.Add<Animator>();
    // Starts and ends at 1, so it can be played at any time without leaving the body deformed. It
    // does not loop.
    graphic._animator->Add(Clip("bounce").Squash({{0, 1}, {0.1f, 0.82f}, {0.26f, 1.12f}, {0.42f, 0.96f}, {0.56f, 1}}));
    return body;
}

// Adds the master and its template. No bubble is put on the map by this call.
void AddStorageBubbles(SceneObject& map) {
    auto& master = AddGroup(map, "Bubbles").Add<BubbleMaster_Storage>();
    master.bubblePref = DefineTemplate<MergeBubblePref_Storage>("StorageBubble", BuildStorageBubble);
    master.eventHolder = HomeEvents();
}
