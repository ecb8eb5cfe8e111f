#include "playtest/Damage.hpp"

#include "platform/core/DateTime.hpp"

#include <fmt/format.h>

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kSmallest = std::numeric_limits<int>::min();
constexpr double kBeyondFloats = 1e300;
constexpr const char* kGarbage = "\x01\xff\xfe{[0]} <b %s \xd8";
/// Still fit to stand inside JSON.
constexpr const char* kGibberish = "{[0]} <b %s ../\u202e";

template <class Value>
using Labelled = std::vector<std::pair<std::string, Value>>;

/// What may stand in for a value without changing its type, so that the record around it is still accepted.
Labelled<Json> ExtremesOf(const Json& value) {
    if (value.IsInteger() && !std::in_range<int>(value.AsInteger())) {
        return {{"largest", std::numeric_limits<std::int64_t>::max()},
                {"smallest", std::numeric_limits<std::int64_t>::min()}};
    }
    if (value.IsInteger()) {
        return {{"largest", kLargest}, {"smallest", kSmallest}, {"zero", 0}};
    }
    if (value.IsNumber()) {
        return {{"largest", kBeyondFloats}, {"smallest", -kBeyondFloats}, {"zero", 0}};
    }
    if (value.IsString()) {
        return {{"garbage", kGibberish}};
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
    Labelled<StoreValue> replacements = {{" cut short", text.substr(0, text.size() / 2)}, {" a list", "[7]"}};
    for (const auto& [label, spoilt] : Spoil(record)) {
        replacements.emplace_back(label, spoilt.ToString());
    }
    return replacements;
}

Labelled<StoreValue> ReplacementsOf(const StoreValue& value) {
    if (std::holds_alternative<int>(value)) {
        return {{" garbage", kGarbage}, {" largest", kLargest}, {" smallest", kSmallest}};
    }
    if (std::holds_alternative<float>(value)) {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        return {{" garbage", kGarbage}, {" largest", kInfinity}, {" smallest", -kInfinity}};
    }

    const auto& text = std::get<std::string>(value);
    Labelled<StoreValue> replacements;
    if (const auto record = Json::TryParse(text); record && record->IsObject()) {
        replacements = ReplacementsOfRecord(*record);
    } else if (DateTime::ParseBinary(text)) {
        replacements = {{" latest", DateTime::MaxValue().ToBinaryString()},
                        {" earliest", DateTime::MinValue().ToBinaryString()}};
    }
    replacements.emplace_back(" garbage", kGarbage);
    replacements.emplace_back(" a number", kLargest);
    return replacements;
}

std::string KindOf(std::string key) {
    std::erase_if(key, [](char letter) { return letter >= '0' && letter <= '9'; });
    return key;
}

}  // namespace

std::string Damage::Name() const {
    return fmt::format("{} {}{}", place == Place::Save ? "saved" : "remote", key, detail);
}

std::vector<Damage> DamagesOfSave(const StoreEntries& save) {
    std::vector<Damage> damages;
    std::map<std::string, std::size_t> keysOfKind;
    for (const auto& [key, value] : save) {
        Labelled<StoreValue> replacements = ReplacementsOf(value);
        if (const std::size_t turn = keysOfKind[KindOf(key)]++; turn > 0) {
            replacements = {replacements[turn % replacements.size()]};
        }
        for (const auto& [label, replacement] : replacements) {
            damages.push_back({Damage::Place::Save, key, label, replacement});
        }
    }
    return damages;
}

std::vector<Damage> DamagesOfRemoteRecords(const Json& records) {
    std::vector<Damage> damages;
    for (const auto& [key, record] : records.AsObject()) {
        Labelled<Json> replacements = Spoil(record);
        replacements.insert(replacements.end(),
                            {{" garbage", kGibberish}, {" a list", Json::Array({7})}, {" a number", kBeyondFloats}});
        for (const auto& [label, replacement] : replacements) {
            damages.push_back({Damage::Place::Remote, key, label, replacement.ToString()});
        }
    }
    return damages;
}
