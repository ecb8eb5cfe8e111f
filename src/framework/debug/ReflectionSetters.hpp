#pragma once

#include "framework/debug/MemberRegistry.hpp"
#include "platform/scene/Component.hpp"

#include <optional>

/// Lets a slider or a toggle write a member of the `MemberRegistry` by name. An unknown name does nothing; a value of
/// the wrong type is logged.
class ReflectionSetterBase : public Component {
public:
    /// A component, a scene object or an asset.
    Ref<Referent> targetObject;
    unsigned bindingFlags = BindingFlags::kDefault;
    float numberValueMultiplier = 0;

    void TrySetBoolValue(bool value) { TrySetObjectValue(value); }
    void TrySetIntValue(int value) { TrySetFloatValueAsInt(static_cast<float>(value)); }
    void TrySetFloatValue(float value) { TrySetObjectValue(value * numberValueMultiplier); }
    void TrySetFloatValueAsInt(float value) { TrySetObjectValue(Math::RoundToInt(value * numberValueMultiplier)); }
    void TrySetStringValue(const std::string& value) { TrySetObjectValue(value); }
    void TrySetObjectValue(const std::any& value);

protected:
    /// Looks only once, even when it finds nothing.
    const MemberInfo* LookUp(MemberInfo::Kind kind, std::string_view name);

private:
    virtual const MemberInfo* Member() = 0;

    std::optional<const MemberInfo*> member_;
};

class ReflectionFieldSetter : public ReflectionSetterBase {
public:
    std::string fieldName;

    const MemberInfo* FieldInfo() { return LookUp(MemberInfo::Kind::Field, fieldName); }

private:
    const MemberInfo* Member() override { return FieldInfo(); }
};

class ReflectionPropertySetter : public ReflectionSetterBase {
public:
    std::string propertyName;

    const MemberInfo* PropertyInfo() { return LookUp(MemberInfo::Kind::Property, propertyName); }

private:
    const MemberInfo* Member() override { return PropertyInfo(); }
};
