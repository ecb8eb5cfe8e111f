/*
 * Checks that Json parses and prints without losing the order of members, and that lookup by name
 * gives the same answers in small and large objects. Two helpers build texts of any size and
 * depth, so that the tests can reach the index of large objects and the nesting limit. Most checks
 * compare the printed text, which shows order and values at once.
 */
#include "platform/core/Strings.hpp"
#include "platform/storage/Json.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

/// {"key0":0,"key1":1,...}, with `extra` members after them.
std::string ObjectOfMembers(int count, std::string_view extra = {}) {
    // `extra` is put in as it stands, so it must bring its own leading comma.
    std::string text = "{";
    for (int member = 0; member < count; ++member) {
        text += fmt::format(R"({}"key{}":{})", member == 0 ? "" : ",", member, member);
    }
    return fmt::format("{}{}}}", text, extra);
}

// Nested(2, "1") is [[1]].
std::string Nested(int depth, std::string_view inside) {
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

}  // namespace

TEST(Json, KeepsTheFirstPlaceAndTheLastValueOfARepeatedName) {
    // A small object is searched from its start, a large one through its index: both follow one rule.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":{"x":1},"b":2,"a":[4]})", R"({"a":[4],"b":2})"},
        {ObjectOfMembers(40, R"(,"key3":"again","new":1,"key39":null)"),
         Strings::Replace(Strings::Replace(ObjectOfMembers(40, R"(,"new":1)"), R"("key3":3,)", R"("key3":"again",)"),
                          R"("key39":39)", R"("key39":null)")},
    };
    for (const auto& [text, written] : cases) {
        const Json json = Json::Parse(text);
        EXPECT_EQ(json.ToString(), written) << text;
        EXPECT_EQ(Json::Parse(written), json) << text;
    }
}

TEST(Json, FindsEveryMemberOfALargeObjectAndKeepsItsOrder) {
    const std::string text = ObjectOfMembers(1000);
    Json json = Json::Parse(text);
    ASSERT_EQ(json.AsObject().size(), 1000U);
    for (int member = 0; member < 1000; ++member) {
        EXPECT_EQ(json[fmt::format("key{}", member)].AsInteger(), member);
    }
    // A missing name reads as null and does not throw.
    EXPECT_TRUE(json["key1000"].IsNull());
    EXPECT_EQ(json.ToString(), text);

    // The copy must find its members without the original, which is emptied before the copy is
    // searched.
    Json copy = json;
    json = Json();
    copy.Set("key500", "five hundred").Set("key1000", 1000);
    EXPECT_EQ(copy["key500"].AsString(), "five hundred");
    // Set replaces a known name in its place, and appends a new one at the end.
    EXPECT_EQ(copy.AsObject()[500].name, "key500");
    EXPECT_EQ(copy.AsObject().back().name, "key1000");
    EXPECT_EQ(copy["key1000"].AsInteger(), 1000);
}

TEST(Json, AnObjectMadeWithARepeatedNameFindsTheFirst) {
    for (const int others : {0, 30}) {
        // Unlike parsing, Json::Object keeps both members of the same name.
        Json::Members members{{"name", 1}, {"name", 2}};
        for (int member = 0; member < others; ++member) {
            members.push_back({fmt::format("key{}", member), member});
        }
        Json json = Json::Object(members);
        EXPECT_EQ(json["name"].AsInteger(), 1) << others;
        json.Set("name", 3);
        EXPECT_EQ(json.AsObject()[0].value.AsInteger(), 3) << others;
        EXPECT_EQ(json.AsObject()[1].value.AsInteger(), 2) << others;
        // Printing merges the two into the first one's place with the last one's value, so the 2
        // shows and not the 3 just set.
        EXPECT_TRUE(json.ToString().starts_with(R"({"name":2)")) << others;
    }
}

TEST(Json, ReadsValuesAsBeforeAndRefusesWhatIsNotOneValue) {
    const Json json = Json::Parse(R"([-5, 18446744073709551615, 9223372036854775807, 0.5, "ب", true, null, {}])");
    EXPECT_EQ(json.AsArray()[0].AsInteger(), -5);
    // This is one less than 2 to the 64th, too large for a signed 64-bit integer, so it is kept as
    // a double. The next number is the largest that still fits and stays exact.
    EXPECT_FALSE(json.AsArray()[1].IsInteger());
    EXPECT_DOUBLE_EQ(json.AsArray()[1].AsNumber(), 18446744073709551615.0);
    EXPECT_EQ(json.AsArray()[2].AsInteger(), 9223372036854775807);
    EXPECT_EQ(json.ToString(), R"([-5,1.8446744073709552e+19,9223372036854775807,0.5,"ب",true,null,{}])");
    const std::string nested = R"([{"a":[1,{"b":[]}],"c":{}},[[],{"d":[{"e":null}]}],"f"])";
    EXPECT_EQ(Json::Parse(nested).ToString(), nested);

    // A value counts as a level of its own: 65 arrays with nothing inside reach level 65, as do 64
    // arrays around a number. One level more is refused, whether it is an array, a number or the
    // member of an object.
    EXPECT_NO_THROW(Json::Parse(Nested(65, "")));
    EXPECT_NO_THROW(Json::Parse(Nested(64, "1")));
    for (const std::string& text : {Nested(66, ""), Nested(65, "1"), Nested(64, R"({"a":1})"), std::string("[1,]"),
                                    std::string("{} {}"), std::string(""), std::string("\"\xff\"")}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 70);
    }
}
