/*
 * Connects debug sliders, toggles and reflection setters to a small test component and checks what
 * reaches it, the save store and the log. Setters find their member by the name registered in the
 * fixture, scale the incoming number and write it to the lamp. Managers sit between a UI control
 * and the save store: they load at start, save on changes and can return to the authored default.
 */
#include "framework/debug/DebugMenu.hpp"
#include "framework/debug/ReflectionSetters.hpp"
#include "framework/debug/SliderManager.hpp"
#include "framework/debug/ToggleManager.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "support/GameTest.hpp"

namespace {

struct Lamp : Component {
    int flickers = 0;
    // Starts at a value the slider never sends, so that a written 0 can be told from no write at
    // all.
    float brightness = -1;

    void SetBrightness(float value) { brightness = value; }
};

class DebugControlsTest : public GameTest {
protected:
    // The names given here are what a setter's name field must match; a setter with any other name
    // finds no member.
    DebugControlsTest() {
        MemberRegistry::AddField("flickers", &Lamp::flickers);
        MemberRegistry::AddProperty("Brightness", &Lamp::SetBrightness);
    }

    // The field setter and the property setter keep the member name in different strings, so the
    // caller passes a pointer to the right one. The multiplier of 0.5 halves each number sent
    // through the setter.
    template <class Setter>
    Setter& SetterOf(std::string Setter::* nameField, std::string name) {
        auto& setter = Spawn<Setter>();
        setter.*nameField = std::move(name);
        setter.targetObject = lamp;
        setter.numberValueMultiplier = 0.5f;
        return setter;
    }

    Lamp& lamp = Spawn<Lamp>();
};

TEST_F(DebugControlsTest, ASetterScalesRoundsToEvenAndSurvivesMistakes) {
    CaptureLog();
    auto& setter = SetterOf(&ReflectionFieldSetter::fieldName, "flickers");
    // 5 * 0.5 is 2.5 and rounds to 2, while 7 * 0.5 below is 3.5 and rounds to 4: halves go to the
    // even neighbour.
    setter.TrySetIntValue(5);
    EXPECT_EQ(lamp.flickers, 2);
    setter.TrySetFloatValueAsInt(7);
    EXPECT_EQ(lamp.flickers, 4);

    // An unknown member name is passed over without a log line, but text sent to an integer field
    // logs one. Neither changes the lamp.
    SetterOf(&ReflectionFieldSetter::fieldName, "flikers").TrySetIntValue(9);
    EXPECT_TRUE(logLines.empty());
    setter.TrySetStringValue("many");
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_EQ(lamp.flickers, 4);
}

TEST_F(DebugControlsTest, ASliderAnnouncesItsValueAtStartAndRemembersChanges) {
    auto& setter = SetterOf(&ReflectionPropertySetter::propertyName, "Brightness");
    auto& manager = Spawn<SliderManager>([&](SliderManager& settings) {
        settings.Object().Add<Slider>().onValueChanged.Add(setter, &ReflectionSetterBase::TrySetFloatValue);
        settings.key = "Glow";
        settings.text = settings.Object().Add<Text>();
        settings.displayMultiplier = 10;
    });
    // Start sends the slider's value even though nobody moved it, which replaces the lamp's -1
    // with 0.
    StepFrames();
    EXPECT_EQ(lamp.brightness, 0);
    // Returning to a default that is already in place must not create a save entry.
    manager.SetToDefaultValue();
    EXPECT_FALSE(SaveStore().HasKey("Glow"));

    manager.Object().Get<Slider>().SetValue(0.25f);
    EXPECT_EQ(SaveStore().GetFloat("Glow"), 0.25f);
    // The shown number is 0.25 * 10 = 2.5. A 0 in the pattern forces a digit, so "0.00" pads to
    // "2.50", while # drops an empty one and other characters are copied.
    for (const auto& [pattern, shown] : {std::pair{"0.00", "2.50"}, {"x00.0#", "x02.5"}, {"0.## s", "2.5 s"}}) {
        manager.formatString = pattern;
        manager.OnValueChanged(0.25f);
        EXPECT_EQ(manager.text->text, shown);
    }
}

TEST_F(DebugControlsTest, AToggleStartsAsSavedAndResetsToHowItWasAuthored) {
    // The saved 0 must win over the authored on state at start, yet the reset has to go back to
    // the authored state and store 1.
    SaveStore().SetInt("Hints", 0);
    auto& manager = Spawn<ToggleManager>([](ToggleManager& settings) {
        settings.Object().Add<Toggle>().SetIsOnWithoutNotify(true);
        settings.key = "Hints";
    });
    StepFrames();
    EXPECT_FALSE(manager.Object().Get<Toggle>().IsOn());
    manager.SetToDefaultValue();
    EXPECT_EQ(SaveStore().GetInt("Hints"), 1);
}

TEST_F(DebugControlsTest, APanelToggledOnIsOnInTheNextScene) {
    const auto addGroup = [](DebugMenu& menu) { menu.Object().Add<CanvasGroup>().alpha = 0; };
    // Visibility outlives the single menu: the second one is authored with alpha 0 but starts out
    // visible because the first was toggled on.
    Spawn<DebugMenu>(addGroup).ToggleVisibility();
    auto& next = Spawn<DebugMenu>(addGroup);
    StepFrames();
    EXPECT_EQ(next.Object().Get<CanvasGroup>().alpha, 1);
}

}  // namespace
