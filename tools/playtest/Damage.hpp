#pragma once

#include "platform/storage/Json.hpp"
#include "platform/storage/KeyValueStore.hpp"

/// One saved value or remote record, and the nonsense that takes its place.
struct Damage {
    enum class Place { Save, Remote };

    Place place = Place::Save;
    std::string key;
    /// The member of a record that is hit, if it is not the whole, and how.
    std::string detail;
    /// For a remote record, its JSON text.
    StoreValue value;

    std::string Name() const;
};

/// Garbage, wrong types, empty and overlong values and extreme numbers for every key of a save, and for every member of
/// the records among them. Every key takes every damage that fits its value, also where many keys differ only in a
/// number.
std::vector<Damage> DamagesOfSave(const StoreEntries& save);

/// The same for each member of the object `records`.
std::vector<Damage> DamagesOfRemoteRecords(const Json& records);
