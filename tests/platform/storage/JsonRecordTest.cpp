/*
 * Turns structs that list their members in JSON_RECORD into JSON text and back. Members are
 * written in the listed order, and reading starts from a default-made struct and replaces what the
 * text gives, while texts of the wrong shape or number range are refused. The later tests do the
 * same for OrderedMap, alone and as a member of a record.
 */
#include "platform/storage/JsonRecord.hpp"
#include "platform/storage/OrderedMap.hpp"

#include <gtest/gtest.h>

namespace {

// Written as its number, so these values are part of the text format.
enum class Fruit { Fig = 2, Quince = 7 };

struct Branch {
    Fruit fruit = Fruit::Fig;
    // Written as 0.1, without the extra digits the float would show as a double.
    float weight = 0.1f;

    JSON_RECORD(fruit, weight)
};

struct Tree {
    std::string name = "نارنج";
    int age = 3;
    bool blooms = true;
    std::vector<Branch> branches{{}};
    std::array<int, 2> spread{1, 2};
    std::optional<Branch> graft;

    JSON_RECORD(name, age, blooms, branches, spread, graft)
};

}  // namespace

TEST(JsonRecord, WritesCompactlyInDeclaredOrder) {
    EXPECT_EQ(
        ToJsonText(Tree()),
        R"({"name":"نارنج","age":3,"blooms":true,"branches":[{"fruit":2,"weight":0.1}],"spread":[1,2],"graft":null})");
}

TEST(JsonRecord, KeepsDefaultsForWhatIsMissingAndIgnoresWhatIsUnknown) {
    const auto tree =
        FromJsonText<Tree>(R"({"age":5.0,"name":null,"nest":1,"branches":[],"spread":[9],"graft":{"fruit":7}})");

    // 5.0 is whole and passes as an int. A null name keeps its default, an empty list replaces the
    // default branch, and [9] fills only the first place of the array.
    EXPECT_EQ(
        ToJsonText(tree),
        R"({"name":"نارنج","age":5,"blooms":true,"branches":[],"spread":[9,2],"graft":{"fruit":7,"weight":0.1}})");
}

TEST(JsonRecord, RefusesTextsOfAnotherShape) {
    // Deep enough to exhaust the stack of a parser that recursed without a limit.
    const std::string endlessNesting(100'000, '[');
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", R"({"age":4)", R"({"age":"4"})", R"({"age":4.5})", R"({"age":3000000000})",
             R"({"branches":{}})", R"({"branches":[{"weight":true}]})", "{} {}", endlessNesting}) {
        EXPECT_FALSE(TryFromJsonText<Tree>(text)) << text.substr(0, 40);
    }
}

namespace {

struct Satchel {
    std::string owner = "Sara";
    OrderedMap<int> items;

    JSON_RECORD(owner, items)
};

}  // namespace

TEST(OrderedMap, KeepsItsNamesInTheOrderTheyFirstCameAsACompactObject) {
    OrderedMap<int> items;
    items["coin"] += 3;
    // Looking a name up with [] is enough to add it, with 0.
    items["gem"];
    items["apple"] = 2;
    items["coin"] -= 3;
    EXPECT_EQ(ToJsonText(items), R"({"coin":0,"gem":0,"apple":2})");

    EXPECT_TRUE(items.Erase("gem"));
    EXPECT_FALSE(items.Erase("gem"));
    EXPECT_EQ(*items.Find("apple"), 2);
    EXPECT_EQ(items.Find("gem"), nullptr);
    // An erased name that comes back goes to the end, not to its old place.
    items["gem"] = 1;
    EXPECT_EQ(ToJsonText(items), R"({"coin":0,"apple":2,"gem":1})");
}

TEST(OrderedMap, IsReadAsAMemberOfARecordInTheOrderOfTheText) {
    const auto satchel = FromJsonText<Satchel>(R"({"items":{"quince":2,"fig":1,"pomegranate":null}})");
    // A null item keeps its name and place and gets the default, 0.
    EXPECT_EQ(ToJsonText(satchel), R"({"owner":"Sara","items":{"quince":2,"fig":1,"pomegranate":0}})");
    EXPECT_EQ(FromJsonText<Satchel>(ToJsonText(satchel)).items, satchel.items);

    for (const char* text : {R"({"items":[]})", R"({"items":{"fig":"1"}})", R"({"items":{"fig":1.5}})",
                             R"({"items":{"fig":3000000000}})"}) {
        EXPECT_FALSE(TryFromJsonText<Satchel>(text)) << text;
    }
}
