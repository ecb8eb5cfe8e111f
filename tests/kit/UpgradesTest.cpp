/*
 * Checks a value that climbs a table of steps, the texts that describe a step, and the line that
 * displays them. Speed turns its current and next values into display data, which the tests join
 * into one string or pass on to a displayer. The step is kept in the save store under the asset's
 * key, so several tests read or write the store directly to see what lasts.
 */
#include "kit/upgrades/Upgradable.hpp"
#include "kit/upgrades/UpgradeValueData.hpp"
#include "kit/upgrades/UpgradeValueDataDisplayer.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Text.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Kit;
using UpgradeValueDataHelper::FormatFloat;

/// A walking speed in three steps.
class Speed final : public Upgradable<float> {
public:
    std::vector<UpgradeValueData> GetUpgradeValueDatas() override {
        return {UpgradeValueDataHelper::GetForSpeed(CurrentValue(), NextValue())};
    }
};

class UpgradesTest : public GameTest {
protected:
    // Labels and the decimal point depend on the language, which is shared state; setting it here
    // keeps a test from depending on what an earlier one chose.
    UpgradesTest() { Localization::SetLanguage(Localization::kEnglish); }

    static Speed& AddSpeed() {
        auto& speed = Assets::Create<Speed>();
        speed.key = "Walk";
        // Each pair is a value and the price of reaching it, so the first step costs nothing and
        // 10 is paid to go from 1 to 1.5.
        speed.values = {{1, 0}, {1.5f, 10}, {2.25f, 30}};
        return speed;
    }

    static std::string Texts(const UpgradeValueData& data) {
        return data.Label + " " + data.CurrentValue + " " + data.ValueChange + " " + data.UpgradedValue;
    }
};

TEST_F(UpgradesTest, ClimbsItsStepsForTheirPricesAndStopsAtTheLast) {
    Speed& speed = AddSpeed();
    int upgrades = 0;
    // Counts the announcements, which shows below that an upgrade past the last step is not
    // announced.
    speed.Upgraded().Add(speed, [&] { ++upgrades; });
    EXPECT_TRUE(speed.HasUpgrade());
    EXPECT_EQ(speed.UpgradeResourcePrice(), 10);
    EXPECT_EQ(Texts(speed.GetUpgradeValueDatas().at(0)), "Speed 1 +0.5 1.5");

    speed.Upgrade();
    EXPECT_EQ(SaveStore().GetInt("WalkUpgrade"), 1);
    // The mark for a recent upgrade has a key of its own, so it can be cleared without touching
    // the step.
    EXPECT_EQ(SaveStore().GetInt("WalkUpgradeRecent"), 1);
    float next = 0;
    EXPECT_TRUE(speed.TryGetNextValue(next));
    EXPECT_EQ(next, 2.25f);
    EXPECT_EQ(speed.UpgradeResourcePrice(), 30);

    speed.Upgrade();
    // Two upgrades already led from step 0 to step 2, the last of three, so this one must change
    // nothing.
    speed.Upgrade();  // there is no step left
    EXPECT_EQ(upgrades, 2);
    EXPECT_EQ(speed.Index(), 2);
    EXPECT_FALSE(speed.HasUpgrade());
    EXPECT_EQ(speed.UpgradeResourcePrice(), 0);
    // At the top the next value falls back to the current one, which is why the text below reads
    // as a change of +0.
    EXPECT_EQ(speed.NextValue(), 2.25f);
    EXPECT_EQ(static_cast<float>(speed), speed.MaxValue());
    EXPECT_EQ(speed.MinValue(), 1);
    EXPECT_FALSE(speed.TryGetNextValue(next));
    // A failed attempt overwrites the variable, which held 2.25 before, with 0, so callers must
    // look at the returned flag first.
    EXPECT_EQ(next, 0);
    EXPECT_EQ(Texts(speed.GetUpgradeValueDatas().at(0)), "Speed 2.25 +0 2.25");

    EXPECT_TRUE(speed.IsRecentlyUpgraded());
    speed.ClearRecentlyUpgraded();
    EXPECT_FALSE(SaveStore().HasKey("WalkUpgradeRecent"));
    Restart();
    // AddSpeed makes a new asset with the same key, and that key is all that ties it to the saved
    // step.
    EXPECT_EQ(AddSpeed().CurrentValue(), 2.25f) << "the step is kept in the save";
}

TEST_F(UpgradesTest, ReadingTheValueBringsASavedStepOutsideTheTableBackWithinIt) {
    Speed& speed = AddSpeed();
    // The table has steps 0 to 2, so 7 comes down to 2 and -3 goes up to 0. The corrected step is
    // also written back, so reading the value may change the save.
    for (const auto& [saved, step] : {std::pair{7, 2}, {-3, 0}}) {
        SaveStore().SetInt("WalkUpgrade", saved);
        EXPECT_EQ(speed.CurrentValue(), speed[step]) << saved;
        EXPECT_EQ(SaveStore().GetInt("WalkUpgrade"), step) << saved;
    }

    // The loop ended on step 0, so there are steps left for the full upgrade to jump over.
    speed.FullUpgrade();
    EXPECT_EQ(speed.Index(), 2);
    EXPECT_FALSE(speed.IsRecentlyUpgraded()) << "a full upgrade marks nothing";
}

TEST_F(UpgradesTest, ATableWithoutStepsHasNoUpgradeAndNoValue) {
    Speed& speed = AddSpeed();
    speed.values.clear();
    EXPECT_FALSE(speed.HasUpgrade());
    EXPECT_EQ(speed.UpgradeResourcePrice(), 0);
    EXPECT_THROW(speed.CurrentValue(), std::out_of_range);
    EXPECT_THROW(speed.MaxValue(), std::out_of_range);
    // An empty table has no valid step to clamp to: its last index would be -1, which must not
    // reach the save.
    EXPECT_EQ(SaveStore().GetInt("WalkUpgrade"), 0) << "nothing out of range is saved";
}

TEST_F(UpgradesTest, WritesChangesWithTheirSignAndAtMostTwoDecimals) {
    using namespace UpgradeValueDataHelper;
    // The kind of change decides the sign, even for a change of nothing: an unchanged speed reads
    // +0, an unchanged wait -0. The change is taken from the exact values and rounded afterwards:
    // 2 - 1.333 = 0.667 gives 0.67.
    const std::vector<std::pair<UpgradeValueData, std::string>> cases{
        {GetForCooldown(2, 1.5f), "Cooldown 2 -0.5 1.5"},         {GetForDamage(10, 15), "Damage 10 +5 15"},
        {GetForMaxHealth(100, 125.5f), "Health 100 +25.5 125.5"}, {GetForDuration(0.1f, 0.3f), "Duration 0.1 +0.2 0.3"},
        {GetForRadius(1.333f, 2), "Radius 1.33 +0.67 2"},         {GetForAddedInt(3, 5, "Coins"), "Coins 3 +2 5"},
        {GetForSubtractedFloat(4, 4, "Wait"), "Wait 4 -0 4"},
    };
    for (const auto& [data, expected] : cases) {
        EXPECT_EQ(Texts(data), expected);
    }
    // 0.125 can be held exactly in binary, so this is a true tie and not a matter of float error.
    EXPECT_EQ(FormatFloat(0.125f), "0.12") << "half to even";
    // Rounds to zero, where a leftover minus sign would be misleading.
    EXPECT_EQ(FormatFloat(-0.001f), "0");
    EXPECT_EQ(FormatFloat(0.5f), "0.5");
    EXPECT_EQ(FormatFloat(-1234.5678f), "-1234.57");
}

TEST_F(UpgradesTest, WritesTheDecimalPointOfTheLanguageAndShowsItBetweenItsDigits) {
    auto& line = DefineTemplate<UpgradeValueDataDisplayer>("PointLine", [](SceneObject& root) {
        auto& displayer = root.Add<UpgradeValueDataDisplayer>();
        displayer.text = root.Add<Text>();
        // Leaves out {0}, the label, so that the expected texts hold no translated words.
        displayer.upgradeString = "{1} {2} {3}";
    });
    auto& list = SceneObject::Create("List");
    const std::vector<std::tuple<const char*, std::string, std::string>> cases{
        {Localization::kEnglish, "2.4 -0.6 1.8", "2.4 -0.6 1.8"},
        {Localization::kPersian, "2\u066B4 -0\u066B6 1\u066B8",
         "\u06F2\u066B\u06F4 -\u06F0\u066B\u06F6 \u06F1\u066B\u06F8"},
    };
    for (const auto& [language, written, shown] : cases) {
        Localization::SetLanguage(language);
        UpgradeValueDataDisplayer& row = line.Create(UpgradeValueDataHelper::GetForCooldown(2.4f, 1.8f), list, true);
        // The stored text has the language's decimal separator but still Latin digits; those are
        // replaced only in the shown text. The separator takes two bytes in UTF-8, so trimming
        // zeros must not count on a single character.
        EXPECT_EQ(row.text->text, written) << language;
        EXPECT_EQ(row.text->ShownText(), shown) << language;
        EXPECT_EQ(FormatFloat(3), "3") << language;
        EXPECT_EQ(FormatFloat(-0.001f), "0") << language;
    }
}

TEST_F(UpgradesTest, ADisplayerFillsItsFormatAndIsEmptyWithoutData) {
    auto& line = DefineTemplate<UpgradeValueDataDisplayer>("UpgradeLine", [](SceneObject& root) {
        auto& displayer = root.Add<UpgradeValueDataDisplayer>();
        // Starts with a text so that the empty result below proves that creation itself refreshes
        // the line.
        displayer.text = root.Add<Text>("stale");
        displayer.upgradeString = "{0}: {1} ({2}) {3}";
        displayer.upgradedString = "{0}: {1}, the most";
    });
    auto& list = SceneObject::Create("List");

    UpgradeValueDataDisplayer& empty = line.Create(list);
    EXPECT_EQ(empty.text->text, "") << "shown anew on creation";
    empty.SetHasUpgrade(true);
    EXPECT_EQ(empty.text->text, "");

    // The last argument says that there is an upgrade, which selects upgradeString;
    // SetHasUpgrade(false) then switches to upgradedString without new data.
    UpgradeValueDataDisplayer& shown = line.Create(UpgradeValueDataHelper::GetForSpeed(1, 1.5f), list, true);
    EXPECT_EQ(shown.Object().Parent(), &list);
    EXPECT_EQ(shown.text->text, "Speed: 1 (+0.5) 1.5");
    shown.SetHasUpgrade(false);
    EXPECT_EQ(shown.text->text, "Speed: 1, the most");
    // If the filled text were formatted a second time, {1} would turn into 2 and {oops} would
    // match no argument.
    shown.SetUpgradeValueData(UpgradeValueData{.Label = "{1} {oops}", .CurrentValue = "2"});
    EXPECT_EQ(shown.text->text, "{1} {oops}: 2, the most") << "a text is shown as it is, never read as a format";
    shown.SetUpgradeValueData(std::nullopt);
    EXPECT_EQ(shown.text->text, "");
}

}  // namespace
