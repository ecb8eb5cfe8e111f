#pragma once

#include "platform/storage/JsonRecord.hpp"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Values named by texts, kept in the order in which their names first came. Its JSON form is an object with one
/// member for each, in that order and without white space, and a record may hold one as a field:
///
///     OrderedMap<int> items;
///     items["coin"] += 3;
///     items["gem"];                // 0, and listed from now on
///     ToJsonText(items);           // {"coin":3,"gem":0}
///     FromJsonText<OrderedMap<int>>(R"({"b":2,"a":1})").begin()->first;   // "b"
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<std::string, T>;

    /// The value of a name; a missing one is added at the end, with the value `T{}`.
    T& operator[](std::string_view name) {
        const auto place = places_.find(name);
        if (place != places_.end()) {
            return entries_[place->second].second;
        }
        places_.emplace(std::string(name), entries_.size());
        return entries_.emplace_back(std::string(name), T{}).second;
    }

    /// Null when the name is missing.
    const T* Find(std::string_view name) const {
        const auto place = places_.find(name);
        return place == places_.end() ? nullptr : &entries_[place->second].second;
    }

    bool Contains(std::string_view name) const { return places_.contains(name); }

    /// The others keep their order. Says whether there was one.
    bool Erase(std::string_view name) {
        const auto place = places_.find(name);
        if (place == places_.end()) {
            return false;
        }
        const std::size_t index = place->second;
        places_.erase(place);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        for (std::size_t later = index; later < entries_.size(); ++later) {
            places_.find(entries_[later].first)->second = later;
        }
        return true;
    }

    void Clear() {
        entries_.clear();
        places_.clear();
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    bool IsEmpty() const { return entries_.empty(); }
    /// In order. Change values through `operator[]`.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    /// Where each name is in `entries_`; only for finding it, never for order.
    std::map<std::string, std::size_t, std::less<>> places_;
};

/// A name that comes twice keeps its first place and its last value; a null value reads as `T{}`.
template <class T>
struct JsonCodec<OrderedMap<T>> {
    static Json Write(const OrderedMap<T>& map) {
        Json::Members members;
        for (const auto& [name, value] : map) {
            members.push_back({name, ToJson(value)});
        }
        return Json::Object(std::move(members));
    }

    static void Read(const Json& json, OrderedMap<T>& map) {
        const Json::Members& members = json.AsObject();
        map.Clear();
        for (const JsonMember& member : members) {
            try {
                map[member.name] = member.value.IsNull() ? T{} : FromJson<T>(member.value);
            } catch (const JsonError& error) {
                throw JsonError(member.name + ": " + error.what());
            }
        }
    }
};
