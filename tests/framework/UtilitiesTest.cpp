/*
 * Checks helpers for number text, target search, type listing, saved dates and generated names.
 * The tests are independent of one another and mostly pin edge cases, where a simpler
 * implementation would give a different answer.
 */
#include "framework/utilities/DateTimeHelper.hpp"
#include "framework/utilities/GameUtilities.hpp"
#include "framework/utilities/MathUtilities.hpp"
#include "framework/utilities/TypeUtilities.hpp"
#include "framework/utilities/UsernameGenerator.hpp"
#include "platform/physics/Collider.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace DrelkAssets::Utilities;
using testing::ElementsAre;

using Utilities = GameTest;

// A chain of three, so the youngest type derives from Bird both directly in the listing's sense
// and through Nightingale.
class Bird : public Component {};
class Nightingale : public Bird {};
class YoungNightingale : public Nightingale {};

TEST_F(Utilities, NumbersAreAbbreviatedByCuttingAndGetTheirOrdinals) {
    // Digits are cut, not rounded: 1999 gives 1.9K where rounding would give 2K, and 999,999 stays
    // below 1M.
    for (const auto& [number, text] : std::map<int, std::string>{
             {999, "999"}, {1000, "1K"}, {1999, "1.9K"}, {999'999, "999.9K"}, {1'000'000, "1M"}, {1'250'000, "1.2M"}}) {
        EXPECT_EQ(MathUtilities::GetAbbreviatedString(number), text);
    }
    for (const std::string text : {"1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "112th", "-1th"}) {
        // stoi reads the leading number and ignores the suffix, so each text is both input and
        // expected result. Numbers ending in 11 to 13 take "th", as 112 shows.
        EXPECT_EQ(MathUtilities::NumberToOrdinal(std::stoi(text)), text);
    }
}

TEST_F(Utilities, ASearchFindsEachOwnerOnceWithinItsAngleAndNotBehindWalls) {
    const auto perch = [this](Vector3 position) {
        auto& bird = Spawn<Bird>();
        bird.Object().SetPosition(position);
        bird.Object().Add<PhysicsBody>();
        // Two colliders under one body: a search that counted colliders would list the bird twice.
        bird.Object().AddChild("Head").Add<SphereCollider>();
        bird.Object().AddChild("Tail").Add<SphereCollider>();
        return &bird;
    };
    Bird* ahead = perch({0, 0, 4});
    Bird* behind = perch({0, 0, -4});
    // At 40 units this bird is far outside the radius of 5 and must never be found.
    perch({0, 0, 40});
    auto& wall = Spawn<BoxCollider>();
    wall.Object().SetPosition({0, 0, 2});
    wall.Object().SetLayer(3);

    auto birds = GameUtilities::FindTargets<Bird>({.radius = 5});
    EXPECT_THAT(birds, ElementsAre(ahead, behind));
    // The first bird lies straight ahead, at 0 degrees, and the other at 180, so a limit of 45
    // keeps the first.
    EXPECT_THAT(GameUtilities::FindTargetsNonAlloc<Bird>({.radius = 5, .maxAngle = 45}), ElementsAre(ahead));
    // The mask has bit 3 set for the wall's layer. The wall at z 2 stands between the origin and
    // the bird at z 4, which is removed from the list in place.
    GameUtilities::RemoveObscuredTargets(birds, 1 << 3, {});
    EXPECT_THAT(birds, ElementsAre(behind));
}

TEST_F(Utilities, ADerivedTypeIsListedOncePerPath) {
    TypeUtilities::TypeList found;
    TypeUtilities::GetAllDerivedTypesRecursively({&typeid(Bird), &typeid(Nightingale), &typeid(YoungNightingale)},
                                                 typeid(Bird), found);
    // YoungNightingale appears twice, once under Bird and once under Nightingale. Callers who want
    // distinct types have to drop the repeats.
    EXPECT_THAT(found, ElementsAre(&typeid(Nightingale), &typeid(YoungNightingale), &typeid(YoungNightingale)));
}

TEST_F(Utilities, DatesAreSavedMonthFirstAndAnUnreadableOneGivesTheDefault) {
    // The 18th cannot be a month, so the saved text shows clearly that the month comes first.
    const DateTime evening(2026, 12, 18, 19, 5);
    DateTimeHelper::Set("seen", evening);
    EXPECT_EQ(SaveStore().GetString("seen"), "12/18/2026 19:05:00");
    EXPECT_EQ(DateTimeHelper::Get("seen", {}), evening);

    SaveStore().SetString("seen", "yesterday");
    EXPECT_EQ(DateTimeHelper::Get("seen", DateTime::MaxValue()), DateTime::MaxValue());
}

TEST_F(Utilities, AUsernamesNumberHasUpToTwoLeadingZeros) {
    auto& generator = Assets::Create<UsernameGenerator>();
    generator.firstNames = Assets::Create<Zyr::ScriptableValue::ScriptableStringList>();
    generator.firstNames->value = {"Sara"};
    generator.numberProbability = 1;
    generator.numberRange = {5, 5};
    std::set<std::string> names;
    // The number is fixed at 5 and only its padding varies, so many draws are needed to meet the
    // three forms. The set drops repeats and sorts them, with "0" before "5".
    for (int i = 0; i < 50; ++i) {
        names.insert(generator.Generate());
    }
    EXPECT_THAT(names, ElementsAre("Sara005", "Sara05", "Sara5"));
}

}  // namespace
