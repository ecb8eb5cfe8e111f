/*
 * Finds the registered member on first use and writes values to it, logging a write that throws.
 */
#include "framework/debug/ReflectionSetters.hpp"

#include "platform/core/Log.hpp"

const MemberInfo* ReflectionSetterBase::LookUp(MemberInfo::Kind kind, std::string_view name) {
    // The optional tells "not looked up yet" from a null result, so later changes of name, target
    // or flags have no effect.
    if (!member_) {
        member_ = MemberRegistry::Find(*targetObject, kind, name, bindingFlags);
    }
    return *member_;
}

void ReflectionSetterBase::TrySetObjectValue(const std::any& value) {
    const MemberInfo* member = Member();
    if (!member) {
        return;
    }
    try {
        member->write(*targetObject, value);
    } catch (const std::exception& error) {
        Log::Error("Cannot set {}: {}", member->name, error.what());
    }
}
