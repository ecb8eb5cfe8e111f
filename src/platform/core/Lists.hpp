#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

/// The everyday questions about a list, with the signed indices that the game uses.
namespace Lists {

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

/// The position of the first element equal to `value`, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first element equal to `value`, and says whether there was one.
template <class T, class Value>
bool Remove(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) {
        list.erase(list.begin() + index);
    }
    return index >= 0;
}

/// Appends `value` unless it is there already, and says whether it was appended.
template <class T, class Value>
bool AddUnique(std::vector<T>& list, const Value& value) {
    if (Contains(list, value)) {
        return false;
    }
    list.push_back(value);
    return true;
}

}  // namespace Lists
