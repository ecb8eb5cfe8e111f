/*
 * Runs the overlay on shared state: the tint colour, the message, a growing pool of hole areas and
 * the raycast mask. ShowMessage and ShowVisibleAreas switch the content root on, while hiding
 * either ends in CheckIfActive, which switches it off once nothing occupies the overlay. The tint
 * fade and the reading pause have separate routine handles, so one can restart without touching
 * the other.
 */
#include "framework/tutorial/TutorialProvider.hpp"

#include "framework/text/TextAnimation.hpp"
#include "framework/tutorial/RaycastMask.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "platform/core/Lists.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

namespace DrelkAssets::Tutorial {

namespace {

// Areas made up front; ShowVisibleAreas adds more when it is given more properties than there are
// areas.
constexpr int kInitialAreas = 3;
/// Real seconds after a message's last letter in which a tap cannot dismiss it yet.
constexpr float kReadingTime = 0.5f;

}  // namespace

void TutorialProvider::HandleCreated() {
    canvas_ = Object().FindInParents<Canvas>();
    AddVisibleAreas(kInitialAreas);
    // Clears the area material along with the tint, so that both start from the same colour.
    ApplyTint(Color::Clear());
}

void TutorialProvider::HandleEnabled() {
    messageHolder->SetActive(false);
    content->SetActive(false);
    messageTextAnimation->AnimationFinishedEvent.Add(*this, &TutorialProvider::AnimationFinishedEventHandler);
}

// Pairs with HandleEnabled, so that a disabled overlay does not react when the typing ends.
void TutorialProvider::HandleDisabled() {
    messageTextAnimation->AnimationFinishedEvent.Remove(*this, &TutorialProvider::AnimationFinishedEventHandler);
}

UiRect& TutorialProvider::TutorialCanvasRectTransform() const {
    return canvas_->Rect();
}

// --- The background ---

void TutorialProvider::SetBackground(bool blockInput, float backgroundTint, Action onCompleted) {
    SetAlwaysAllowInput(!blockInput);
    // The content must be on to block input even without a tint. With neither asked for, it is
    // left as it is, since a message or an area may still need it.
    if (backgroundTint > 0 || blockInput) {
        content->SetActive(true);
    }
    SetBackgroundColor(backgroundTint, std::move(onCompleted));
}

void TutorialProvider::SetBackgroundColor(float backgroundTint, Action onCompleted) {
    // Only the fade takes the clamped value: a tint of 2 ends at the same darkness as 1.
    RestartRoutine(tintRoutine_, FadeTint(Math::Clamp01(backgroundTint), std::move(onCompleted)));
    for (const auto& area : myVisibleAreas) {
        // An area over a tint holds its circle back for a moment, so it has to be told before it
        // is shown.
        area->SetBackgroundMode(backgroundTint > 0);
    }
}

void TutorialProvider::SetAlwaysAllowInput(bool isAllowed) {
    // A mask that cannot read its holes removes itself.
    if (raycastMask) {
        raycastMask->alwaysAllowInput = isAllowed;
    }
}

Routine TutorialProvider::FadeTint(float backgroundTint, Action onCompleted) {
    const Color from = tint->color;
    // A tint of 0.5 gives black with an alpha of 0.335.
    const Color to = Color::Black().WithAlpha(backgroundTint * kFullTintAlpha);
    const float start = Time::RealNow();
    // The fade starts from the present colour, so one that replaces another goes on without a
    // jump. A duration of 0 or less skips the loop, which also keeps it out of the division.
    for (float elapsed = 0; elapsed <= tintAnimationDuration && tintAnimationDuration > 0;
         elapsed = Time::RealNow() - start) {
        ApplyTint(Math::Lerp(from, to, tintAnimationCurve.Evaluate(elapsed / tintAnimationDuration)));
        co_await NextFrame();
    }
    // The loop can end a little short of the full duration, so the exact colour is set before the
    // callback runs. The callback from CheckIfActive relies on this, since it needs an alpha of 0.
    ApplyTint(to);
    if (onCompleted) {
        onCompleted();
    }
}

void TutorialProvider::ApplyTint(Color color) {
    tint->color = color;
    visibleAreaMaterial->SetColor(color);
}

void TutorialProvider::OnBackgroundClicked() {
    if (allowBackgroundClicks) {
        clickedEvent->Invoke();
    }
}

// --- The message ---

void TutorialProvider::ShowMessage(const LocalizedString& message, const SceneObject* target,
                                   bool promptsBackgroundClick) {
    // Taps are refused until this message has been typed out and read. Stopping the routine below
    // keeps the pause of an earlier message from allowing them too soon.
    allowBackgroundClicks = false;
    promptBackgroundClick = promptsBackgroundClick;
    backgroundClickPrompt->SetActive(false);
    messageRoutine_.Stop();

    content->SetActive(true);
    // Off and on, so that its entrance plays again.
    messageHolder->SetActive(false);
    messageHolder->SetActive(true);
    messageText->SetTerm(message);
    messageTextAnimation->Animate();
    if (target) {
        messageHolder->SetPosition(target->Position());
    } else {
        messageHolder->SetLocalPosition({});
    }
}

void TutorialProvider::AnimationFinishedEventHandler() {
    // The pause counts from the last letter, and a repeated finish starts it afresh.
    RestartRoutine(messageRoutine_, AllowClicksSoon());
}

Routine TutorialProvider::AllowClicksSoon() {
    co_await RealSeconds(kReadingTime);
    allowBackgroundClicks = true;
    if (promptBackgroundClick) {
        backgroundClickPrompt->SetActive(true);
    }
}

void TutorialProvider::HideMessage() {
    messageHolder->SetActive(false);
    backgroundClickPrompt->SetActive(false);
    CheckIfActive();
}

// --- The highlighted areas ---

void TutorialProvider::ShowVisibleAreas(const std::vector<TutorialVisibleArea::Properties>& properties) {
    content->SetActive(true);
    // With 5 properties and 3 areas this adds 2. With 1 property it passes -2, for which
    // AddVisibleAreas does nothing.
    AddVisibleAreas(Lists::Count(properties) - Lists::Count(myVisibleAreas));
    for (std::size_t i = 0; i < myVisibleAreas.size(); ++i) {
        // Each area is hidden first, so those beyond the given properties stay hidden and do not
        // keep a hole from an earlier call.
        myVisibleAreas[i]->Hide();
        if (i < properties.size()) {
            myVisibleAreas[i]->Show(properties[i]);
        }
    }
}

void TutorialProvider::HideAllVisibleAreas() {
    for (const auto& area : myVisibleAreas) {
        area->Hide();
    }
    CheckIfActive();
}

void TutorialProvider::AddVisibleAreas(int count) {
    for (int i = 0; i < count; ++i) {
        TutorialVisibleArea& area = Instantiate(*visibleAreaTemplate, visibleAreaParent.Get());
        area.Hide();
        myVisibleAreas.emplace_back(area);
        // An image and its clickable flag are appended as a pair, so that the two lists of the
        // mask grow in step.
        if (raycastMask) {
            raycastMask->images.push_back(area.MyImage());
            raycastMask->clickable.push_back(true);
        }
    }
}

bool TutorialProvider::IsOccupied() const {
    const auto isShown = [](const Ref<TutorialVisibleArea>& area) { return area->Object().IsActiveSelf(); };
    // A missing mask counts as not blocking. The current alpha is read rather than the requested
    // one, so a tint counts until its fade out has ended.
    return (raycastMask && !raycastMask->alwaysAllowInput) || messageHolder->IsActiveSelf() || tint->color.a > 0 ||
           std::ranges::any_of(myVisibleAreas, isShown);
}

void TutorialProvider::CheckIfActive() {
    if (IsOccupied()) {
        return;
    }
    SetBackgroundColor(0, [this] {
        // Asked again because a message or an area may have been shown during the fade, and
        // switching the content off would hide it.
        if (!IsOccupied()) {
            content->SetActive(false);
        }
    });
}

}  // namespace DrelkAssets::Tutorial
