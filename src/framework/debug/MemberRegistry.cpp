/*
 * Keeps the registered members in one list and finds the first that fits an object, kind, name and
 * flags.
 */
#include "framework/debug/MemberRegistry.hpp"

#include "platform/core/RunState.hpp"

#include <list>

namespace {

// A list keeps its elements in place, so pointers handed out by Find survive later additions.
RunState<std::list<MemberInfo>> members;

}  // namespace

void MemberRegistry::Keep(MemberInfo member) {
    members->push_back(std::move(member));
}

const MemberInfo* MemberRegistry::Find(const Referent& object, MemberInfo::Kind kind, std::string_view name,
                                       unsigned flags) {
    const auto found = std::ranges::find_if(*members, [&](const MemberInfo& member) {
        // The request must include all of the member's flags: 7 finds a member with 5, but 4 does
        // not.
        return member.kind == kind && member.name == name && (member.flags & flags) == member.flags &&
               member.belongsTo(object);
    });
    return found == members->end() ? nullptr : &*found;
}
