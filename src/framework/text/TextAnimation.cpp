/*
 * Reveals a text character by character. Reveal works out from the real clock how many characters
 * are due, Show stores that number and rebuilds the mesh, and HideUnrevealed makes the rest
 * transparent before rendering. An empty `shownCount_` means that the whole text is visible.
 */
#include "framework/text/TextAnimation.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "platform/text/Text.hpp"

void TextAnimation::HandleCreated() {
    textComponent = Object().Get<Text>();
    textComponent->PreRender.Add(*this, &TextAnimation::HideUnrevealed);
    wait = timeBetweenChars;
    delayThing = delay;
}

void TextAnimation::HandleEnabled() {
    // A reveal that ended with its object's deactivation must not leave half a text behind.
    if (shownCount_ && !reveal_.IsRunning()) {
        Show(std::nullopt);
    }
}

void TextAnimation::Animate() {
    RestartRoutine(reveal_, Reveal());
}

Routine TextAnimation::Reveal() {
    Show(0);
    co_await NextFrame();
    co_await Until([this] { return isAfterStart; });
    const int count = textComponent->Mesh().CharacterCount();
    co_await NextFrame();
    co_await RealSeconds(delayThing);

    const double start = Time::PreciseRealNow();
    int ticked = 0;
    for (int shown = 0; shown < count;) {
        const double elapsed = Time::PreciseRealNow() - start;
        // The count follows elapsed time, not the number of passes, so a slow frame catches up: at
        // 0.05 seconds per character, 0.12 seconds give 2.4, rounded up to 3. Without a positive
        // interval everything appears at once.
        shown = timeBetweenChars > 0 ? std::min(count, Math::CeilToInt(elapsed / timeBetweenChars)) : count;
        Show(shown);
        Tick(shown, ticked);
        co_await RealSeconds(wait);
    }
    // Clearing the count lets text that is set later appear in full.
    Show(std::nullopt);
    AnimationFinishedEvent.Raise();
}

/// `ticked` counts the groups of characters that have sounded, so a long frame that shows several sounds once.
void TextAnimation::Tick(int shown, int& ticked) const {
    // At least 1, since the next line divides by it.
    const int perSound = std::max(1, charsPerTypingSound);
    // Rounding up makes a group sound with its first character: at 3 per sound, 1 to 3 characters
    // are one group and the fourth starts another.
    const int groups = (shown + perSound - 1) / perSound;
    if (typingAudio && groups > ticked) {
        typingAudio->Play_Flat();
    }
    ticked = std::max(ticked, groups);
}

void TextAnimation::Show(std::optional<int> count) {
    shownCount_ = count;
    if (textComponent) {
        textComponent->RebuildMesh();
    }
}

void TextAnimation::HideUnrevealed(TextMesh& mesh) const {
    for (int i = shownCount_.value_or(mesh.CharacterCount()); i < mesh.CharacterCount(); ++i) {
        for (TextMesh::Glyph& glyph : mesh.GlyphsOf(i)) {
            glyph.colors.fill(Color::Clear());
        }
    }
}
