/*
 * Plays one sound when a press and its release land on the same button, without the buttons taking
 * part. `HandleFrame` waits for a lifted finger and resolves both ends of the last gesture through
 * `ButtonOf`, whose answers are cached until the next scene load.
 */
#include "framework/audio/ButtonAudioSetter.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "framework/logging/TypedLogger.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiEvents.hpp"

#include <algorithm>

namespace DrelkAssets::Audio {

namespace {

bool HasFingerLifted() {
    return Input::PointerReleased() || std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
               return touch.phase == TouchPhase::Ended && !touch.isWheelPinch;
           });
}

}  // namespace

void ButtonAudioSetter::CreateInstance() {
    if (const auto* prototype = Assets::TryLoad<ButtonAudioSetter>(kTemplateName)) {
        Instantiate(*prototype);
    } else {
        Log::Info("No {} template was found.", kTemplateName);
    }
}

void ButtonAudioSetter::HandleStarted() {
    if (!audio) {
        Zyr::Core::TypedLogger::LogWarning<ButtonAudioSetter>("No audio set! Destroying instance...");
        Object().Destroy();
        return;
    }
    Scenes::Loaded.Add(*this, &ButtonAudioSetter::SetUpForScene);
    // Called directly as well, to cover the scene that is already open.
    SetUpForScene();
    Object().KeepAcrossScenes();
}

void ButtonAudioSetter::HandleFrame() {
    const PointerEvent* gesture = audio && HasFingerLifted() ? UiEvents::LastPointerEvent() : nullptr;
    if (!gesture) {
        return;
    }
    const Button* pressed = ButtonOf(gesture->pressHit.object.Get());
    // Compares buttons and not the objects hit, so pressing a button's label and releasing on its
    // icon counts, while sliding off it stays silent.
    if (pressed && pressed == ButtonOf(gesture->currentHit.object.Get())) {
        audio->Play_Flat();
    }
}

void ButtonAudioSetter::SetUpForScene() {
    // Entries for the previous scene's objects must not linger.
    buttonObjects.clear();
    nonButtonObjects.clear();
    for (Button* button : Scenes::FindAll<Button>(Search::IncludeInactive)) {
        buttonObjects.emplace(button->Object(), button);
    }
}

Button* ButtonAudioSetter::ButtonOf(SceneObject* object) {
    if (!object || nonButtonObjects.contains(object)) {
        return nullptr;
    }
    if (const auto known = buttonObjects.find(object); known != buttonObjects.end()) {
        return known->second.Get();
    }
    // The pointer often hits a child, such as a label, so the parents are searched too. Either
    // result is remembered, which spares later gestures the walk.
    Button* button = object->FindInParents<Button>();
    if (button) {
        buttonObjects.emplace(object, button);
    } else {
        nonButtonObjects.emplace(object);
    }
    return button;
}

}  // namespace DrelkAssets::Audio
