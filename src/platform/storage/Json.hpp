#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A text that is not JSON, or a value of another kind than its reader expects.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value whose objects keep the order of their members. Typed records are declared with JsonRecord.hpp; this is
/// for data without a fixed shape:
///
///     Json::Object({{"Level", "12"}, {"Info", Json::Object({{"Score", 3}})}}).ToString()
///
/// Reading a text takes time in proportion to its length, however many members its objects have: a large object keeps
/// an index of its members by name, so that finding one costs the same in an object of a hundred thousand.
class Json {
public:
    using Elements = std::vector<Json>;
    using Members = std::vector<JsonMember>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Written with the shortest digits that read back as the same float: 0.1f is "0.1".
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Object();
    static Json Object(Members members);
    static Json Array(Elements elements = {});

    /// Throws JsonError for anything but one whole JSON value. Where an object names a member twice, the member stays
    /// in the place where it came first and takes the value that came last.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact text, without white space.
    std::string ToString() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    /// "null", "boolean", "integer", "number", "string", "array" or "object".
    std::string_view KindName() const;

    /// Each throws JsonError when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Elements& AsArray() const;
    const Members& AsObject() const;

    /// The first member of that name; null when there is none or this is no object.
    const Json& operator[](std::string_view name) const;
    /// Replaces the first member of that name, or appends one. A null value becomes an object first.
    Json& Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    class Index;
    class TreeBuilder;

    /// The members, and for a large object where the first of each name is.
    struct ObjectValue {
        Members members;
        std::unique_ptr<Index> index;

        ObjectValue();
        explicit ObjectValue(Members members);
        ObjectValue(const ObjectValue& other);
        ObjectValue(ObjectValue&& other) noexcept;
        ObjectValue& operator=(const ObjectValue& other);
        ObjectValue& operator=(ObjectValue&& other) noexcept;
        ~ObjectValue();

        /// Where the first member of that name is; past every place when there is none.
        std::size_t PlaceOf(std::string_view name) const;
        const JsonMember* Find(std::string_view name) const;
        /// The value of the first member of that name, appended as null when there is none.
        Json& Slot(std::string_view name);
        bool operator==(const ObjectValue& other) const;
    };

    template <class T>
    const T& Expect(std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Elements, ObjectValue> value_;
};

struct JsonMember {
    std::string name;
    Json value;

    bool operator==(const JsonMember&) const = default;
};
