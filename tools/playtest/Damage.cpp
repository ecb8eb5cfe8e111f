#include "playtest/Damage.hpp"

#include "platform/core/DateTime.hpp"

#include <fmt/format.h>

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kSmallest = std::numeric_limits<int>::min();
constexpr int kNegative = -1;
constexpr double kBeyondFloats = 1e300;
/// Not UTF-8, with a control character and the marks of markup, format strings and JSON.
constexpr const char* kGarbage = "\x01\xff\xfe{[0]} <b %s \xd8";
/// Still fit to stand inside JSON.
constexpr const char* kGibberish = "{[0]} <b %s ../\u202e";
/// Some 170 kB of words in both scripts, far beyond any name or message that a player or an operator would write.
constexpr int kWordPairsInLongText = 10'000;

const std::string& LongText() {
    static const std::string text = [] {
        std::string words;
        for (int pair = 0; pair < kWordPairsInLongText; ++pair) {
            words += "نارنج garden ";
        }
        return words;
    }();
    return text;
}

template <class Value>
using Labelled = std::vector<std::pair<std::string, Value>>;

/// What may stand in for a value without changing its type, so that the record around it is still accepted. A member
/// of another type would make the whole record unreadable, which the records cut short already try. JSON has no NaN.
Labelled<Json> ExtremesOf(const Json& value) {
    if (value.IsInteger() && !std::in_range<int>(value.AsInteger())) {
        return {{"largest", std::numeric_limits<std::int64_t>::max()},
                {"smallest", std::numeric_limits<std::int64_t>::min()},
                {"negative", kNegative}};
    }
    if (value.IsInteger()) {
        return {{"largest", kLargest}, {"smallest", kSmallest}, {"negative", kNegative}, {"zero", 0}};
    }
    if (value.IsNumber()) {
        return {
            {"largest", kBeyondFloats}, {"smallest", -kBeyondFloats}, {"negative", double{kNegative}}, {"zero", 0.0}};
    }
    if (value.IsString()) {
        Labelled<Json> texts = {{"garbage", kGibberish}, {"empty", ""}, {"long", LongText()}};
        if (DateTime::ParseBinary(value.AsString())) {
            texts.emplace_back("latest", DateTime::MaxValue().ToBinaryString());
            texts.emplace_back("earliest", DateTime::MinValue().ToBinaryString());
        }
        return texts;
    }
    return value.IsArray() ? Labelled<Json>{{"empty", Json::Array()}} : Labelled<Json>();
}

/// Copies of a record with one member spoilt, at any depth. In a list it is spoilt in every element that has it.
Labelled<Json> Spoil(const Json& record);

Labelled<Json> SpoilMembers(const Json& object) {
    Labelled<Json> copies;
    for (const auto& [name, value] : object.AsObject()) {
        for (const auto& [label, spoilt] : Spoil(value)) {
            copies.emplace_back("." + name + label, Json(object).Set(name, spoilt));
        }
    }
    return copies;
}

Labelled<Json> SpoilElements(const Json::Elements& elements) {
    std::map<std::string, Json::Elements> lists;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        for (const auto& [label, spoilt] : Spoil(elements[index])) {
            lists.try_emplace(label, elements).first->second[index] = spoilt;
        }
    }
    Labelled<Json> copies;
    for (auto& [label, list] : lists) {
        copies.emplace_back("[]" + label, Json::Array(std::move(list)));
    }
    return copies;
}

Labelled<Json> Spoil(const Json& record) {
    Labelled<Json> copies;
    if (record.IsObject()) {
        copies = SpoilMembers(record);
    } else if (record.IsArray()) {
        copies = SpoilElements(record.AsArray());
    }
    for (auto& [label, extreme] : ExtremesOf(record)) {
        copies.emplace_back(" " + label, std::move(extreme));
    }
    return copies;
}

Labelled<StoreValue> ReplacementsOfRecord(const Json& record) {
    const std::string text = record.ToString();
    Labelled<StoreValue> replacements = {
        {" cut short", text.substr(0, text.size() / 2)},
        {record.IsArray() ? " an object" : " a list", record.IsArray() ? "{}" : "[7]"}};
    for (const auto& [label, spoilt] : Spoil(record)) {
        replacements.emplace_back(label, spoilt.ToString());
    }
    return replacements;
}

/// Each saved value is also replaced by text that is not UTF-8 and by an empty text, which for a number is a value of
/// the wrong type as well.
Labelled<StoreValue> ReplacementsOf(const StoreValue& value) {
    Labelled<StoreValue> replacements;
    if (std::holds_alternative<int>(value)) {
        replacements = {{" a float", 0.5f}, {" largest", kLargest}, {" smallest", kSmallest}, {" negative", kNegative}};
    } else if (std::holds_alternative<float>(value)) {
        // The save file keeps no NaN: it reads back as an empty text.
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        replacements = {{" an integer", 1},
                        {" largest", kInfinity},
                        {" smallest", -kInfinity},
                        {" negative", float{kNegative}},
                        {" NaN", std::numeric_limits<float>::quiet_NaN()}};
    } else {
        const auto& text = std::get<std::string>(value);
        if (const auto record = Json::TryParse(text); record && (record->IsObject() || record->IsArray())) {
            replacements = ReplacementsOfRecord(*record);
        } else if (DateTime::ParseBinary(text)) {
            replacements = {{" latest", DateTime::MaxValue().ToBinaryString()},
                            {" earliest", DateTime::MinValue().ToBinaryString()}};
        }
        replacements.emplace_back(" a number", kLargest);
        replacements.emplace_back(" long", LongText());
    }
    replacements.emplace_back(" garbage", kGarbage);
    replacements.emplace_back(" empty", "");
    return replacements;
}

}  // namespace

std::string Damage::Name() const {
    return fmt::format("{} {}{}", place == Place::Save ? "saved" : "remote", key, detail);
}

std::vector<Damage> DamagesOfSave(const StoreEntries& save) {
    std::vector<Damage> damages;
    for (const auto& [key, value] : save) {
        for (auto& [label, replacement] : ReplacementsOf(value)) {
            damages.push_back({Damage::Place::Save, key, std::move(label), std::move(replacement)});
        }
    }
    return damages;
}

std::vector<Damage> DamagesOfRemoteRecords(const Json& records) {
    std::vector<Damage> damages;
    for (const auto& [key, record] : records.AsObject()) {
        const std::string text = record.ToString();
        Labelled<Json> replacements = Spoil(record);
        // The text of a record may also come as a JSON string.
        replacements.insert(replacements.end(), {{" garbage", kGibberish},
                                                 {" a list", Json::Array({7})},
                                                 {" a number", kBeyondFloats},
                                                 {" empty", Json::Object()},
                                                 {" cut short", text.substr(0, text.size() / 2)}});
        for (const auto& [label, replacement] : replacements) {
            damages.push_back({Damage::Place::Remote, key, label, replacement.ToString()});
        }
    }
    return damages;
}
