/*
 * Builds the overlay that a scene's tutorials share, and offers helpers to set their steps up. A
 * provider holds a tint with holes in it, a message box with the guide, and a hand; steps reach
 * them through the returned TutorialOverlay. A tap on the tint goes to the provider, whose clicked
 * event is the one that FinishOnTap makes a step wait for. Sorting orders keep lifted objects
 * above the tint and the message above those.
 */
#include "content/framework/Tutorials.hpp"

#include "content/framework/Sounds.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/text/TextAnimation.hpp"
#include "framework/tutorial/RaycastMask.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Masks.hpp"
#include "platform/ui/PointerEventTrigger.hpp"
#include "services/analytics/AnalyticsManager.hpp"

using namespace DrelkAssets::Tutorial;
using namespace Widgets;

namespace {

constexpr float kHoleSize = 240;
constexpr Vector2 kMessageSize{1020, 270};

// The edge picture in the area template and the provider both use this one asset, which is found
// by its name.
Material& HoleEdgeMaterial() {
    return Assets::Define<Material>("TutorialHoleEdge");
}

void BuildVisibleArea(SceneObject& root) {
    SceneObject& circle = AddGroup(root, "Circle", Sized(kHoleSize));
    // This mask is cut out of the tint, and within it the edge fades from the tint's colour to nothing.
    SceneObject& hole = AddImage(circle, "ui/tutorial/hole", Fill()).Object();
    // The mask only gives its shape to the edge picture inside it and isn't drawn itself.
    hole.Add<Mask>().showMaskGraphic = false;
    AddImage(hole, "ui/tutorial/hole_edge", Fill(-1)).material = HoleEdgeMaterial();

    auto& area = root.Add<TutorialVisibleArea>();
    area.circleHolder = circle;
    // Fully clear, so it marks the round area that can be clicked without showing anything.
    area.clickableArea = AddImage(circle, "ui/tutorial/hole", Fill(), Color::Clear());
    area.outerCircle = AddGroup(circle, "Ring", Sized(kHoleSize * 1.16f));
    // The ring's group pops in while the picture inside it breathes. Both change the scale, so
    // they need separate objects.
    PopIn(*area.outerCircle);
    Breathe(AddImage(*area.outerCircle, "ui/tutorial/ring", Fill()).Object());
    area.tutorialHand = Instantiate(TappingHandTemplate(), &root).Object();
    area.tutorialHand->SetActive(false);
    area.handDelay = 0.6f;
}

void AddTint(TutorialProvider& provider) {
    // The provider's content has to be set before this, since the cutout and the areas are made
    // beneath it.
    auto& cutout = AddGroup(*provider.content, "Cutout").Add<CutoutMask>();
    Image& tint = AddShade(cutout.Object(), Color::Clear());
    provider.tint = tint;
    provider.raycastMask = tint.Object().Add<RaycastMask>();
    provider.raycastMask->alwaysAllowInput = true;
    provider.clickedEvent = TutorialTappedEvent();
    tint.Object()
        .Add<PointerEventTrigger>()
        .On(PointerEventType::Click)
        .Add(provider, &TutorialProvider::OnBackgroundClicked);

    provider.visibleAreaParent = AddGroup(*provider.content, "Areas");
    provider.visibleAreaTemplate = DefineTemplate<TutorialVisibleArea>("TutorialArea", BuildVisibleArea);
    provider.visibleAreaMaterial = HoleEdgeMaterial();
    // The areas that are placed under this parent are what the mask cuts out of the tint.
    cutout.holes = provider.visibleAreaParent;
}

Clip MessageEntrance(SceneObject& guide, SceneObject& bubble) {
    // Until the first On, the tracks belong to the object that the clip is played on, so the alpha
    // fades the whole holder. After that the guide stretches up and the bubble grows, each by
    // itself.
    return Clip("Enter")
        .Alpha(Keys::Ramp(0, 1, 0.15f))
        .At(0, Sound("ui/message"), &DrelkAssets::Audio::ScriptableAudio::Play)
        .On(guide)
        .Squash({{0, 0.85f}, {0.3f, 1, Ease::OutBack}})
        .On(bubble)
        .Scale(Keys::Ramp(0.8f, 1, 0.3f, Ease::OutBack));
}

/// Golnar, the guide, beside what she says.
void AddMessageBox(TutorialProvider& provider) {
    SceneObject& place = AddGroup(*provider.content, "MessagePlace", Top(0, -350, 0));
    SceneObject& holder = AddGroup(place, "TutorialMessage", Sized(kMessageSize.x, kMessageSize.y));
    // The box covers part of the tint, but lets the pointer through, so a tap on the message still
    // counts as a tap on the tint.
    AttachCanvas(holder, TutorialOrder::kMessage).receivesPointer = false;
    holder.Add<CanvasGroup>();

    SceneObject& bubble = AddImage(holder, "ui/card-gold", Fill()).Object();
    SceneObject& guide = AddImage(holder, "story/golnar", BottomLeft(150, 232, 258, 420)).Object();
    Animate(holder, MessageEntrance(guide, bubble)).unscaledTime = true;

    // Her hand, with its orange, reaches to the edge of her picture: the words keep a gap from it.
    Text& text = AddLabel(bubble, LocalizedText::kNoTerm, Fill(316, 44, 44, 30), TextStyles::kBody.Sized(46));
    // At these speeds, a message of 100 characters takes about 0.15 + 100 * 0.02 = 2.15 seconds to
    // type.
    auto& typing = text.Object().Add<TextAnimation>();
    typing.delay = 0.15f;
    typing.timeBetweenChars = 0.02f;
    typing.typingAudio = Sound("ui/type");

    SceneObject& prompt = AddGroup(holder, "TutorialPrompt", Bottom(0, -46, 520, 76));
    PopIn(prompt);
    SceneObject& pill = AddImage(prompt, "ui/pill-dark", Fill()).Object();
    AddLabel(pill, "Common/TapToContinue", Fill(30, 6, 30, 6), TextStyles::kLight.Sized(42));
    Breathe(pill);

    provider.messageHolder = holder;
    provider.messageText = TermOf(text);
    provider.messageTextAnimation = typing;
    provider.backgroundClickPrompt = prompt;
}

}  // namespace

TutorialOverlay AddTutorialOverlay(Scene& scene) {
    return AttachTutorialOverlay(scene.Add("TutorialOverlay"));
}

TutorialOverlay AttachTutorialOverlay(SceneObject& root) {
    AttachScreenCanvas(root, TutorialOrder::kTint);
    auto& provider = root.Add<TutorialProvider>();
    // AddTint and AddMessageBox both build beneath the content, so it has to exist first.
    provider.content = AddGroup(root, "Content");
    AddTint(provider);
    AddMessageBox(provider);

    auto& onTop = root.Add<TutorialOnTopManager>();
    // Lifted objects stand 10 above the tint and 10 below the message, so a raised button never
    // covers the words.
    onTop.sortingOrder = TutorialOrder::kLifted;
    onTop.setSortingLayer = true;
    onTop.sortingLayer = "UI";
    // Braces evaluate from left to right, so the hand's group is made before the low message
    // place. The result holds references and is valid only as long as the overlay's objects.
    return {provider, onTop, AddPointingHand(provider), AddGroup(root, "LowMessagePlace", Bottom(0, 300, 0))};
}

ScriptableEvent& TutorialTappedEvent() {
    return Assets::Define<ScriptableEvent>("TutorialTapped");
}

Tutorial& AddTutorial(SceneObject& parent, std::string key, const TutorialOverlay& overlay) {
    // The key names the child here and is moved away below, so this line has to stay ahead of the
    // move.
    auto& tutorial = parent.AddChild(key).Add<Tutorial>();
    tutorial.tutorialProvider = overlay.provider;
    tutorial.key = std::move(key);
    tutorial.runOnce = true;
    tutorial.sendAnalyticsEvent = true;
    return tutorial;
}

void FinishOnTap(TutorialStep_General& step) {
    step.blockInput = true;
    step.promptBackgroundClick = true;
    step.finishEvent = TutorialTappedEvent();
}

// The button is to be raised above the tint by the overlay's manager, while the hand points at it
// after 0.4 seconds. Step and overlay must belong to the same scene.
void FinishOnPress(TutorialStep_ClickButton& step, Button& button, const TutorialOverlay& overlay) {
    step.blockInput = true;
    step.button = button;
    step.onTopManager = overlay.onTop;
    step.tutorialHandClickManager = overlay.hand;
    step.handDelay = 0.4f;
}

void Highlight(TutorialStep_Base& step, TutorialVisibleArea::Properties area) {
    // The area is stored in a component on the step's own object. Each call adds another, so a
    // step can have several holes.
    step.Object().Add<TutorialVisibleAreaPropertiesHolder>(area);
}

// The event is static, so one subscription serves all tutorials; a second call would subscribe
// again.
void InstallTutorialAnalytics() {
    Tutorial::DesignEvent_Static.AddStatic(DrelkAssets::Analytics::AnalyticsManager::TrackDesignEvent);
}
