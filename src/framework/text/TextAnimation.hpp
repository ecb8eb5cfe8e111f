#pragma once

#include "platform/scene/Component.hpp"

#include <optional>

class Text;
struct TextMesh;

namespace DrelkAssets::Audio {
class ScriptableAudio;
}

/// Types out the text of its object in reading order, on real time. The text is laid out whole from the start, so
/// nothing shifts and joined letters keep their shapes.
class TextAnimation : public Component {
public:
    /// Seconds before the first character.
    float delay = 0;
    float timeBetweenChars = 0;
    /// Optional: a tick as the text is typed, once for every few characters and never twice in a frame.
    Ref<DrelkAssets::Audio::ScriptableAudio> typingAudio;
    int charsPerTypingSound = 3;
    Event<> AnimationFinishedEvent;

    /// Starts over from an invisible text.
    void Animate();

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleStarted() override { isAfterStart = true; }

private:
    Routine Reveal();
    void Show(std::optional<int> count);
    void Tick(int shown, int& ticked) const;
    void HideUnrevealed(TextMesh& mesh) const;

    Ref<Text> textComponent;
    bool isAfterStart = false;
    // The two waits keep the lengths that they had when the component was created.
    float wait = 0;
    float delayThing = 0;

    RoutineHandle reveal_;
    /// None outside a reveal.
    std::optional<int> shownCount_;
};
