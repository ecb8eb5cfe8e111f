#include "platform/storage/JsonRecord.hpp"

#include <gtest/gtest.h>

namespace {

enum class Fruit { Fig = 2, Quince = 7 };

struct Branch {
    Fruit fruit = Fruit::Fig;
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

    EXPECT_EQ(
        ToJsonText(tree),
        R"({"name":"نارنج","age":5,"blooms":true,"branches":[],"spread":[9,2],"graft":{"fruit":7,"weight":0.1}})");
}

TEST(JsonRecord, RefusesTextsOfAnotherShape) {
    const std::string endlessNesting(100'000, '[');
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", R"({"age":4)", R"({"age":"4"})", R"({"age":4.5})", R"({"age":3000000000})",
             R"({"branches":{}})", R"({"branches":[{"weight":true}]})", "{} {}", endlessNesting}) {
        EXPECT_FALSE(TryFromJsonText<Tree>(text)) << text.substr(0, 40);
    }
}
