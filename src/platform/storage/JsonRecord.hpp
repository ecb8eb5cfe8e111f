#pragma once

#include "platform/storage/Json.hpp"

#include <array>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

/// Makes a struct a JSON record by listing its fields, in the order in which they are written:
///
///     struct Attempt {
///         int levelNum = 0;
///         std::vector<int> moves;
///         JSON_RECORD(levelNum, moves)
///     };
///     std::string text = ToJsonText(attempt);                       // {"levelNum":0,"moves":[]}
///     std::optional<Attempt> read = TryFromJsonText<Attempt>(text);
///
/// A field is a bool, a number, an enum (written as its integer), a string, another record, or a vector, array,
/// optional or shared_ptr of those; specialise JsonCodec for anything else. On reading, missing and null members keep
/// their defaults, unknown ones are ignored, and one of the wrong kind fails the whole record.
#define JSON_RECORD(...)                                                      \
    Json WriteJson() const {                                                  \
        return JsonFields(#__VA_ARGS__).Write(__VA_ARGS__);                   \
    }                                                                         \
    void ReadJson(const Json& recordJson) {                                   \
        JsonFields(#__VA_ARGS__).Read(recordJson __VA_OPT__(, ) __VA_ARGS__); \
    }

/// How a type is written (`static Json Write(const T&)`) and read (`static void Read(const Json&, T&)`).
template <class T>
struct JsonCodec;

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

/// Throws JsonError when the value does not have the shape of a T.
template <class T>
T FromJson(const Json& json) {
    T value{};
    JsonCodec<T>::Read(json, value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).ToString();
}

/// Throws JsonError when the text is not a T.
template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

template <class T>
std::optional<T> TryFromJsonText(std::string_view text) {
    try {
        return FromJsonText<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Pairs the fields of a record with their names, which JSON_RECORD gives as one comma-separated text.
class JsonFields {
public:
    explicit JsonFields(std::string_view names) : names_(names) {}

    template <class... Fields>
    Json Write(const Fields&... fields) {
        Json::Members members;
        (members.push_back({std::string(NextName()), ToJson(fields)}), ...);
        return Json::Object(std::move(members));
    }

    template <class... Fields>
    void Read(const Json& json, Fields&... fields) {
        json.AsObject();
        (ReadField(json, NextName(), fields), ...);
    }

private:
    template <class Field>
    static void ReadField(const Json& json, std::string_view name, Field& field) {
        try {
            if (const Json& member = json[name]; !member.IsNull()) {
                JsonCodec<Field>::Read(member, field);
            }
        } catch (const JsonError& error) {
            throw JsonError(std::string(name) + ": " + error.what());
        }
    }

    std::string_view NextName() {
        names_.remove_prefix(names_.find_first_not_of(", "));
        const std::string_view name = names_.substr(0, names_.find_first_of(", "));
        names_.remove_prefix(name.size());
        return name;
    }

    std::string_view names_;
};

template <class T>
    requires requires(const T& record) { record.WriteJson(); }
struct JsonCodec<T> {
    static Json Write(const T& record) { return record.WriteJson(); }
    static void Read(const Json& json, T& record) { record.ReadJson(json); }
};

template <>
struct JsonCodec<bool> {
    static Json Write(bool value) { return value; }
    static void Read(const Json& json, bool& value) { value = json.AsBool(); }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void Read(const Json& json, std::string& value) { value = json.AsString(); }
};

template <std::integral T>
struct JsonCodec<T> {
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
    static void Read(const Json& json, T& value) {
        if (!std::in_range<T>(json.AsInteger())) {
            throw JsonError("integer out of range");
        }
        value = static_cast<T>(json.AsInteger());
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value) { value = static_cast<T>(json.AsNumber()); }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
    static void Read(const Json& json, T& value) { value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json)); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json::Elements elements;
        for (const T& value : values) {
            elements.push_back(ToJson(value));
        }
        return Json::Array(std::move(elements));
    }
    static void Read(const Json& json, std::vector<T>& values) {
        values.clear();
        for (const Json& element : json.AsArray()) {
            values.push_back(element.IsNull() ? T{} : FromJson<T>(element));
        }
    }
};

/// Elements beyond the array's size are ignored, and those that the text lacks keep their defaults.
template <class T, std::size_t N>
struct JsonCodec<std::array<T, N>> {
    static Json Write(const std::array<T, N>& values) { return ToJson(std::vector<T>(values.begin(), values.end())); }
    static void Read(const Json& json, std::array<T, N>& values) {
        const Json::Elements& elements = json.AsArray();
        for (std::size_t i = 0; i < N && i < elements.size(); ++i) {
            JsonCodec<T>::Read(elements[i], values[i]);
        }
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) { value = FromJson<T>(json); }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::shared_ptr<T>& value) { value = std::make_shared<T>(FromJson<T>(json)); }
};
