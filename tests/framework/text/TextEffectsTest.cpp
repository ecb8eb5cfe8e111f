/*
 * Checks the effects laid over a text: a typewriter reveal with its ticking sound, text bent round
 * a circle, and the mirroring that follows a change of language. The fixture owns one five-letter
 * Persian label, and the tests add components to it and read the resulting mesh colours, corners,
 * alignment or scale. Reveal tests share AddTypewriter() for the set-up and Revealed() for a
 * picture of what shows.
 */
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/text/CircularText.hpp"
#include "framework/text/RTLScaleReverser.hpp"
#include "framework/text/RtlTextLocalizeTarget.hpp"
#include "framework/text/TextAnimation.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "support/CountingTrack.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Localization;

class TextEffectsTest : public GameTest {
protected:
    TextEffectsTest() { text.Rect().SetSize({900, 100}); }

    // The component is added while the object is inactive, so its timings and listener are in
    // place before it first becomes active. Adding the typewriter does not start it: a test calls
    // Animate() itself.
    TextAnimation& AddTypewriter() {
        text.Object().SetActive(false);
        auto& animation = text.Object().Add<TextAnimation>();
        animation.delay = 0.5f;
        animation.timeBetweenChars = 0.1f;
        animation.AnimationFinishedEvent.Add(text, [this] { ++finishes; });
        text.Object().SetActive(true);
        return animation;
    }

    /// A `#` for each character that shows, in reading order.
    std::string Revealed() {
        std::string marks;
        for (int i = 0; i < text.Mesh().CharacterCount(); ++i) {
            // A hidden character keeps its glyphs and merely has no alpha, so the string has the
            // same length throughout a reveal.
            marks += text.Mesh().GlyphsOf(i).front().colors[0].a > 0 ? '#' : '.';
        }
        return marks;
    }

    Text& text = Spawn<Text>([](Text& label) { label.text = "نارنج"; });
    int finishes = 0;
};

TEST_F(TextEffectsTest, RevealsInReadingOrderOnRealTime) {
    // With game time stopped, the reveal can advance only on unscaled time.
    Time::SetScale(0);
    AddTypewriter().Animate();
    EXPECT_EQ(Revealed(), ".....");
    StepSeconds(0.5f);
    EXPECT_EQ(Revealed(), ".....");

    ASSERT_TRUE(StepUntil([&] { return Revealed()[1] == '#'; }, 0.4f));
    // Resizing lays the text out again, which must not bring hidden letters back with fresh
    // colours.
    text.Rect().SetSize({800, 100});
    EXPECT_EQ(Revealed().back(), '.') << "a new layout gives nothing away";
    EXPECT_EQ(finishes, 0);

    // Delay and letters take about 0.5 + 5 * 0.1 = 1 second, so this wait goes past the end.
    StepSeconds(0.7f);
    EXPECT_EQ(Revealed(), "#####");
    EXPECT_EQ(finishes, 1);
}

TEST_F(TextEffectsTest, ARevealStartsOverOrIsDroppedWhole) {
    TextAnimation& animation = AddTypewriter();
    animation.Animate();
    StepSeconds(0.8f);
    // Restarting part of the way through hides the letters already shown and begins with the delay
    // again.
    animation.Animate();
    EXPECT_EQ(Revealed(), ".....");

    // Deactivating abandons the reveal: the whole text shows afterwards, and the finished event is
    // not raised even after two seconds.
    text.Object().SetActive(false);
    text.Object().SetActive(true);
    StepSeconds(2);
    EXPECT_EQ(Revealed(), "#####");
    EXPECT_EQ(finishes, 0);
}

TEST_F(TextEffectsTest, TypingTicksForEveryFewCharactersAndOnceForALongFrame) {
    auto& tick = Assets::Create<DrelkAssets::Audio::ScriptableAudioSimple>();
    CountingTrack& heard = CountingTrack::Under(tick);
    tick.audioClip = AudioClip::Silence(0.05f);
    TextAnimation& animation = AddTypewriter();
    animation.typingAudio = tick;
    animation.charsPerTypingSound = 2;

    animation.Animate();
    StepSeconds(2);
    ASSERT_EQ(Revealed(), "#####");
    EXPECT_EQ(heard.plays, 3) << "at the first, third and fifth";

    animation.Animate();
    // Stops just after the delay and clears the count, so the single one-second frame that follows
    // reveals the remaining letters at once. Several ticks fall due in that frame, but one is
    // played.
    StepSeconds(0.55f);
    heard.plays = 0;
    runtime->Step(1);
    StepFrames();
    EXPECT_EQ(Revealed(), "#####");
    EXPECT_EQ(heard.plays, 1);
}

TEST_F(TextEffectsTest, CircularTextRunsClockwiseFromTheTopAndFollowsItsEqualizer) {
    auto& bands = Spawn<DrelkAssets::Utilities::Equalizer>();
    auto& circle = text.Object().Add<CircularText>();
    const TextMesh line{.characters = {{}}};
    // Gives the place where a point one unit above the baseline at x ends up, which shows both the
    // position on the circle and the outward direction.
    const auto tipOfLetterAt = [&](float x) {
        return Vector2(circle.ComputeTransformationMatrix({x, 0, 0}, line, 0, {}, Vector3(1)) * Vector4(0, 1, 0, 1));
    };
    EXPECT_LT(glm::distance(tipOfLetterAt(0), Vector2(0, 11)), 1e-3f);
    // The distance 5 * pi is a quarter of the way round a circle of radius 10, whose length is 20
    // * pi. Going clockwise from the top, the letter stands at the right, and its tip is at 10 + 1
    // = 11.
    EXPECT_LT(glm::distance(tipOfLetterAt(5 * Math::kPi), Vector2(11, 0)), 1e-3f);

    // The equalizer is assigned while the component is disabled, so the enabling that follows
    // already finds it.
    circle.SetEnabled(false);
    circle.yRelativeOffsetEqualizer = bands;
    circle.SetEnabled(true);
    const float before = text.Mesh().glyphs[0].corners[0].y;
    Animate(bands.Object(), Clip().Drive(bands, &DrelkAssets::Utilities::Equalizer::band0, {{0, 2}}));
    // The band's value is a multiple of the radius, so 2 lifts the corner by two radii and not by
    // two units.
    EXPECT_NEAR(text.Mesh().glyphs[0].corners[0].y, before + 2 * circle.radius, 1e-3f);
}

TEST_F(TextEffectsTest, ALanguageChangeMirrorsAlignmentAndScaleButNeverTheCharacters) {
    RtlTextLocalizeTarget::Register();
    DefineTerm(kPersian, "Test/Garden", "باغ");
    DefineTerm(kEnglish, "Test/Garden", "Garden");
    SetLanguage(kEnglish);
    text.format.alignment = TextAlignment::Left;
    text.Object().Add<RTLScaleReverser>();
    auto& label = text.Object().Add<LocalizedText>("Test/Garden");
    label.correctsAlignment = true;

    SetLanguage(kPersian);
    // The string stays in the order it was defined in; right-to-left reading is left to the
    // alignment and the negative x scale.
    EXPECT_EQ(text.text, "باغ");
    EXPECT_EQ(text.format.alignment, TextAlignment::Right);
    EXPECT_EQ(text.Object().LocalScale(), Vector3(-1, 1, 0));

    SetLanguage(kEnglish);
    EXPECT_EQ(text.format.alignment, TextAlignment::Left);
    EXPECT_EQ(text.Object().LocalScale(), Vector3(1, 1, 0));

    Assets::Define<TextLook>("Hard", [](TextLook& look) { look.effects.outline = Color::Black(); });
    // The secondary term names a look, which brings its outline along.
    label.SetSecondaryTerm("Hard");
    EXPECT_EQ(text.effects.outline, Color::Black());
}

}  // namespace
