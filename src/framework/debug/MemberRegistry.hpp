#pragma once

#include "platform/core/Ref.hpp"

#include <any>
#include <functional>
#include <string>

/// What a member is, and so which lookups find it: one of the first two and one of the last two.
namespace BindingFlags {
constexpr unsigned kPublic = 1;
constexpr unsigned kNonPublic = 2;
constexpr unsigned kInstance = 4;
constexpr unsigned kStatic = 8;
constexpr unsigned kDefault = kPublic | kInstance;
}  // namespace BindingFlags

/// A member that can be written by name.
struct MemberInfo {
    enum class Kind { Field, Property };

    Kind kind = Kind::Field;
    std::string name;
    unsigned flags = BindingFlags::kDefault;
    std::function<bool(const Referent&)> belongsTo;
    /// Throws when the value is of the wrong type.
    std::function<void(Referent&, const std::any&)> write;
};

/// The members that a debug panel may write. The panel's recipe lists those that it needs:
///
///     MemberRegistry::AddField("flickers", &Lamp::flickers);
class MemberRegistry {
public:
    template <class Owner, class Value>
    static void AddField(std::string name, Value Owner::* field, unsigned flags = BindingFlags::kDefault) {
        Add<Owner, Value>(MemberInfo::Kind::Field, std::move(name), flags,
                          [field](Owner& owner, Value value) { owner.*field = std::move(value); });
    }

    template <class Owner, class Value>
    static void AddProperty(std::string name, void (Owner::*setter)(Value), unsigned flags = BindingFlags::kDefault) {
        Add<Owner, std::decay_t<Value>>(MemberInfo::Kind::Property, std::move(name), flags, std::mem_fn(setter));
    }

    /// Inherited members count too. Null when there is none.
    static const MemberInfo* Find(const Referent& object, MemberInfo::Kind kind, std::string_view name, unsigned flags);

private:
    template <class Owner, class Value, class Writer>
    static void Add(MemberInfo::Kind kind, std::string name, unsigned flags, Writer writer) {
        Keep({kind, std::move(name), flags,
              [](const Referent& object) { return dynamic_cast<const Owner*>(&object) != nullptr; },
              [writer](Referent& object, const std::any& value) {
                  writer(dynamic_cast<Owner&>(object), Convert<Value>(value));
              }});
    }

    template <class Value>
    static Value Convert(const std::any& value) {
        if constexpr (std::is_floating_point_v<Value>) {
            if (const int* whole = std::any_cast<int>(&value)) {
                return static_cast<Value>(*whole);
            }
        }
        return std::any_cast<Value>(value);
    }

    static void Keep(MemberInfo member);
};
