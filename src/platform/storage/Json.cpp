/*
 * Parses JSON text into an ordered tree of values, answers typed and by-name reads on it, and
 * writes it back as text. `Parse` lets the nlohmann parser send events to a `TreeBuilder`, which
 * fills the tree in place, while `ToString` copies the tree into the library's own document and
 * dumps that. Objects are plain lists of members; one that grows past `kSmallObject` also gets an
 * `Index` from name to place, and `ObjectValue` has to keep the two in step.
 */
#include "platform/storage/Json.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace {

using Document = nlohmann::ordered_json;

/// Texts arrive from the network, and endless nesting must not exhaust the stack.
constexpr std::size_t kMaxDepth = 64;
/// Up to this many members, an object is searched from its start; beyond, it keeps an index.
constexpr std::size_t kSmallObject = 12;
constexpr auto kLargestInteger = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

// Goes through the shortest decimal digits: 0.1f prints as "0.1" and reads back as the double 0.1,
// where a plain conversion would give 0.10000000149011612.
double WidenByDigits(float value) {
    const std::string digits = fmt::format("{}", value);
    double wide = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

bool HasRepeatedNames(const Json::Members& members) {
    std::unordered_set<std::string_view> names;
    names.reserve(members.size());
    return !std::ranges::all_of(members, [&](const JsonMember& member) { return names.insert(member.name).second; });
}

Document ToDocument(const Json& value) {
    if (value.IsObject()) {
        Document object = Document::object();
        const Json::Members& members = value.AsObject();
        // Assigning by name searches the ordered document from its start, so the cost grows with
        // the square of the member count. A large object goes that way only when its names repeat.
        if (members.size() > kSmallObject && !HasRepeatedNames(members)) {
            // Each name once: the members go in as they are, without a search for each.
            auto& ordered = object.get_ref<Document::object_t&>();
            ordered.reserve(members.size());
            for (const JsonMember& member : members) {
                ordered.emplace_back(member.name, ToDocument(member.value));
            }
            return object;
        }
        // The document keeps one member of each name: the first in place, with the last value.
        for (const JsonMember& member : members) {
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

/// Where the first member of each name is: a table of places, open-addressed by the name's hash and kept at most half
/// full, so that a search looks at one or two slots side by side.
class Json::Index {
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    explicit Index(const Members& members) {
        // For 13 members this asks for 26 slots and gets 32, so the loop below never makes `Add`
        // grow the table.
        Resize(std::bit_ceil(members.size() * 2));
        for (std::size_t place = 0; place < members.size(); ++place) {
            if (Find(members, members[place].name) == kNone) {
                Add(members, place);
            }
        }
    }

    std::size_t Find(const Members& members, std::string_view name) const {
        const std::size_t hash = Hash(name);
        // The walk ends at an empty slot, and there is always one because the table is at most
        // half full. Nothing is ever taken out, so no gap can cut a run of colliding names short.
        for (std::size_t at = hash & Mask(); slots_[at].place != kNone; at = (at + 1) & Mask()) {
            if (slots_[at].hash == hash && members[slots_[at].place].name == name) {
                return slots_[at].place;
            }
        }
        return kNone;
    }

    /// The member at `place` has a name that no member before it has.
    void Add(const Members& members, std::size_t place) {
        // With 32 slots the 16th name still fits, as 32 is not more than 32; the 17th doubles the
        // table to 64.
        if ((count_ + 1) * 2 > slots_.size()) {
            Resize(slots_.size() * 2);
        }
        Put({Hash(members[place].name), place});
        ++count_;
    }

private:
    struct Slot {
        std::size_t hash = 0;
        std::size_t place = kNone;
    };

    static std::size_t Hash(std::string_view name) { return std::hash<std::string_view>()(name); }
    // Stands in for a remainder only because the size is a power of two: with 32 slots the mask is
    // 31, and hash 70 lands in slot 6.
    std::size_t Mask() const { return slots_.size() - 1; }

    void Put(Slot slot) {
        std::size_t at = slot.hash & Mask();
        while (slots_[at].place != kNone) {
            at = (at + 1) & Mask();
        }
        slots_[at] = slot;
    }

    /// `size` is a power of two.
    void Resize(std::size_t size) {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
        for (const Slot& slot : old) {
            if (slot.place != kNone) {
                Put(slot);
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// The special members are defined here, below `Index`, because destroying what the `unique_ptr`
// holds needs the complete type.
Json::ObjectValue::ObjectValue() = default;

Json::ObjectValue::ObjectValue(Members members) : members(std::move(members)) {
    if (this->members.size() > kSmallObject) {
        index = std::make_unique<Index>(this->members);
    }
}

// The index holds places, not pointers, so a copy of it fits the copied members as it is.
Json::ObjectValue::ObjectValue(const ObjectValue& other)
    : members(other.members), index(other.index ? std::make_unique<Index>(*other.index) : nullptr) {}

Json::ObjectValue::ObjectValue(ObjectValue&& other) noexcept = default;

Json::ObjectValue& Json::ObjectValue::operator=(const ObjectValue& other) {
    // The copy is finished before anything is replaced, so a failed copy leaves this object as it
    // was, and `other` may even lie inside its own members.
    if (this != &other) {
        *this = ObjectValue(other);
    }
    return *this;
}

Json::ObjectValue& Json::ObjectValue::operator=(ObjectValue&& other) noexcept = default;
Json::ObjectValue::~ObjectValue() = default;

std::size_t Json::ObjectValue::PlaceOf(std::string_view name) const {
    if (index) {
        return index->Find(members, name);
    }
    const auto member = std::ranges::find(members, name, &JsonMember::name);
    return member == members.end() ? Index::kNone : static_cast<std::size_t>(member - members.begin());
}

const JsonMember* Json::ObjectValue::Find(std::string_view name) const {
    const std::size_t place = PlaceOf(name);
    return place == Index::kNone ? nullptr : &members[place];
}

// The reference holds only until the next member is appended, which can move the list. A member
// that exists keeps its place but loses its old value, so both ways give back a null.
Json& Json::ObjectValue::Slot(std::string_view name) {
    if (const std::size_t place = PlaceOf(name); place != Index::kNone) {
        return members[place].value = Json();
    }
    members.push_back({std::string(name), Json()});
    // The member has to be in the list before it is indexed, since `Add` reads its name there. An
    // object built up one by one gets its index with the 13th member.
    if (index) {
        index->Add(members, members.size() - 1);
    } else if (members.size() > kSmallObject) {
        index = std::make_unique<Index>(members);
    }
    return members.back().value;
}

// The index follows from the members and is left out. Their order counts: {"a":1,"b":2} differs
// from {"b":2,"a":1}.
bool Json::ObjectValue::operator==(const ObjectValue& other) const {
    return members == other.members;
}

/// Builds the tree as the parser reads the text, event by event: each value goes straight to its place.
class Json::TreeBuilder {
public:
    Json Take() { return std::move(root_); }

    bool null() { return Place(Json()); }
    bool boolean(bool value) { return Place(Json(value)); }
    bool number_integer(std::int64_t value) { return Place(Json(value)); }
    // The parser sends whole numbers without a minus sign here. Up to 9223372036854775807 they
    // stay integers; 9223372036854775808 becomes a double.
    bool number_unsigned(std::uint64_t value) {
        return Place(value > kLargestInteger ? Json(static_cast<double>(value))
                                             : Json(static_cast<std::int64_t>(value)));
    }
    bool number_float(double value, const std::string&) { return Place(Json(value)); }
    bool string(std::string& value) { return Place(Json(std::move(value))); }
    bool binary(Document::binary_t&) { throw JsonError("JSON text holds no binary values"); }

    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool key(std::string& name) {
        LimitDepth();
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_array() { return Close(); }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw JsonError(error.what());
    }

private:
    void LimitDepth() const {
        // With 64 containers open a 65th may still be opened, but a value, key or container inside
        // it is refused.
        if (open_.size() > kMaxDepth) {
            throw JsonError("JSON is nested too deeply");
        }
    }

    /// Where the next value goes: the root, the end of the open array, or the open object's member of the last key.
    Json& NextSlot() {
        if (open_.empty()) {
            return root_;
        }
        Json& container = *open_.back();
        if (auto* elements = std::get_if<Elements>(&container.value_)) {
            return elements->emplace_back();
        }
        return std::get<ObjectValue>(container.value_).Slot(key_);
    }

    bool Place(Json value) {
        LimitDepth();
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        LimitDepth();
        Json& slot = NextSlot();
        slot = std::move(container);
        // The slot stays where it is while it is open: only the innermost open container grows.
        open_.push_back(&slot);
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> open_;
    // One key is enough: a container takes its slot under this key before its own first key
    // overwrites it.
    std::string key_;
};

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(float value) : value_(WidenByDigits(value)) {}
Json::Json(double value) : value_(value) {}
// Without this, a string literal would choose the bool constructor, since the built-in conversion
// from pointer to bool wins over one that goes through a class.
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
    object.value_ = ObjectValue(std::move(members));
    return object;
}

Json Json::Array(Elements elements) {
    Json array;
    array.value_ = std::move(elements);
    return array;
}

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    try {
        Document::sax_parse(text, &builder);
    } catch (const Document::exception& error) {
        throw JsonError(error.what());
    }
    return builder.Take();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    // The -1 asks for compact text. Letters beyond ASCII stay as they are, and bytes that are not
    // valid UTF-8 become the replacement character instead of raising an exception. A NaN or an
    // infinity is written as null.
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
    return std::holds_alternative<ObjectValue>(value_);
}

std::string_view Json::KindName() const {
    // Must stay in the order of the variant's alternatives, whose index picks the name.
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
    // Doubles hold whole numbers exactly up to 2^53, about 9.007e15, so the cast loses nothing
    // below this limit. 5.0 gives 5, while 5.5 goes on to `Expect` and fails with "expected
    // integer, found number".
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
    return Expect<ObjectValue>("object").members;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null stands for whatever is absent, so a chained lookup such as value["a"]["b"]
    // goes on through a missing "a" without an error.
    static const Json kAbsent;
    const auto* object = std::get_if<ObjectValue>(&value_);
    const JsonMember* member = object ? object->Find(name) : nullptr;
    return member ? member->value : kAbsent;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) {
        value_ = ObjectValue();
    }
    // Only an object gets past this line: `std::get` throws for a string, a number or any other
    // kind.
    std::get<ObjectValue>(value_).Slot(name) = std::move(value);
    return *this;
}

bool Json::operator==(const Json& other) const {
    // The kind counts as well as the amount: the integer 5 and the double 5.0 are unequal.
    return value_ == other.value_;
}
