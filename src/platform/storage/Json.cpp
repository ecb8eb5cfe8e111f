#include "platform/storage/Json.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Document = nlohmann::ordered_json;

/// Texts arrive from the network, and endless nesting must not exhaust the stack.
constexpr int kMaxDepth = 64;

double WidenByDigits(float value) {
    const std::string digits = fmt::format("{}", value);
    double wide = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

Json FromDocument(const Document& node) {
    if (node.is_object()) {
        Json::Members members;
        for (const auto& member : node.items()) {
            members.push_back({member.key(), FromDocument(member.value())});
        }
        return Json::Object(std::move(members));
    }
    if (node.is_array()) {
        Json::Elements elements;
        for (const Document& element : node) {
            elements.push_back(FromDocument(element));
        }
        return Json::Array(std::move(elements));
    }
    if (node.is_string()) {
        return node.get<std::string>();
    }
    if (node.is_boolean()) {
        return node.get<bool>();
    }
    constexpr auto kLargestInteger = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (node.is_number_float() || (node.is_number_unsigned() && node.get<std::uint64_t>() > kLargestInteger)) {
        return node.get<double>();
    }
    return node.is_number() ? Json(node.get<std::int64_t>()) : Json();
}

Document ToDocument(const Json& value) {
    if (value.IsObject()) {
        Document object = Document::object();
        for (const JsonMember& member : value.AsObject()) {
            object[member.name] = ToDocument(member.value);
        }
        return object;
    }
    if (value.IsArray()) {
        Document array = Document::array();
        for (const Json& element : value.AsArray()) {
            array.push_back(ToDocument(element));
        }
        return array;
    }
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsBool()) {
        return value.AsBool();
    }
    if (value.IsInteger()) {
        return value.AsInteger();
    }
    return value.IsNumber() ? Document(value.AsNumber()) : Document();
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(float value) : value_(WidenByDigits(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Object() {
    return Object({});
}

Json Json::Object(Members members) {
    Json object;
    object.value_ = std::move(members);
    return object;
}

Json Json::Array(Elements elements) {
    Json array;
    array.value_ = std::move(elements);
    return array;
}

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > kMaxDepth) {
            throw JsonError("JSON is nested too deeply");
        }
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        throw JsonError(error.what());
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(value_);
}

bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value_);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value_);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(value_);
}

bool Json::IsArray() const {
    return std::holds_alternative<Elements>(value_);
}

bool Json::IsObject() const {
    return std::holds_alternative<Members>(value_);
}

std::string_view Json::KindName() const {
    constexpr std::array kNames{"null", "boolean", "integer", "number", "string", "array", "object"};
    return kNames[value_.index()];
}

template <class T>
const T& Json::Expect(std::string_view wanted) const {
    if (const T* value = std::get_if<T>(&value_)) {
        return *value;
    }
    throw JsonError(fmt::format("expected {}, found {}", wanted, KindName()));
}

bool Json::AsBool() const {
    return Expect<bool>("boolean");
}

std::int64_t Json::AsInteger() const {
    // Some writers give every number a fraction: 5.0 is as good as 5.
    constexpr double kLargestExact = 9e15;
    const double* number = std::get_if<double>(&value_);
    if (number && std::abs(*number) < kLargestExact && std::trunc(*number) == *number) {
        return static_cast<std::int64_t>(*number);
    }
    return Expect<std::int64_t>("integer");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("string");
}

const Json::Elements& Json::AsArray() const {
    return Expect<Elements>("array");
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>("object");
}

const Json& Json::operator[](std::string_view name) const {
    static const Json kAbsent;
    if (IsObject()) {
        for (const JsonMember& member : AsObject()) {
            if (member.name == name) {
                return member.value;
            }
        }
    }
    return kAbsent;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) {
        value_ = Members();
    }
    auto& members = std::get<Members>(value_);
    for (JsonMember& member : members) {
        if (member.name == name) {
            member.value = std::move(value);
            return *this;
        }
    }
    members.push_back({std::string(name), std::move(value)});
    return *this;
}

bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}
