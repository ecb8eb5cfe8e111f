/*
 * Collects descendants by mutual recursion: the entry point picks the template or the ordinary
 * search, each supplies its own test, and the shared helper appends the matches and starts again
 * from each one. Results are only appended to, never cleared.
 */
#include "framework/utilities/TypeUtilities.hpp"

#include "platform/core/TypeName.hpp"

#include <algorithm>

namespace DrelkAssets::Utilities::TypeUtilities {
namespace {

/// The name of the class template that a type is an instance of; empty for an ordinary class.
std::string TemplateNameOf(const std::type_info& type) {
    // Cuts at the first '<', so a name such as "Pool<List<int>>" yields "Pool".
    const std::string name = TypeName(type);
    return name.ends_with('>') ? name.substr(0, name.find('<')) : "";
}

// Climbs through every base at any depth; a type does not count as its own ancestor.
bool DerivesFrom(const std::type_info& type, const std::type_info& ancestor) {
    return std::ranges::any_of(DirectBasesOf(type), [&](const std::type_info* base) {
        return *base == ancestor || DerivesFrom(*base, ancestor);
    });
}

template <class Predicate>
void AppendWithDescendants(const TypeList& types, Predicate isDerived, TypeList& results) {
    // Matches are gathered apart because the recursion grows `results`, which would invalidate a
    // loop over it. If C derives from B and B from A, a search for A appends B and C, then the
    // search from B appends C again.
    TypeList found;
    std::ranges::copy_if(types, std::back_inserter(found), isDerived);
    results.insert(results.end(), found.begin(), found.end());
    for (const std::type_info* type : found) {
        GetAllDerivedTypesRecursively(types, *type, results);
    }
}

}  // namespace

void GetAllDerivedTypesRecursively(const TypeList& types, const std::type_info& type, TypeList& results) {
    if (TemplateNameOf(type).empty()) {
        GetDerivedFromNonGeneric(types, type, results);
    } else {
        GetDerivedFromGeneric(types, type, results);
    }
}

void GetDerivedFromGeneric(const TypeList& types, const std::type_info& type, TypeList& results) {
    const std::string wanted = TemplateNameOf(type);
    const auto isDerived = [&](const std::type_info* candidate) {
        // Only the first direct base is compared, so a template instance in a later position is
        // not noticed.
        const TypeList bases = DirectBasesOf(*candidate);
        // A template that derives from another instance of itself would be found again for ever.
        return !bases.empty() && TemplateNameOf(*bases.front()) == wanted && TemplateNameOf(*candidate) != wanted;
    };
    AppendWithDescendants(types, isDerived, results);
}

void GetDerivedFromNonGeneric(const TypeList& types, const std::type_info& type, TypeList& results) {
    AppendWithDescendants(
        types, [&](const std::type_info* candidate) { return DerivesFrom(*candidate, type); }, results);
}

}  // namespace DrelkAssets::Utilities::TypeUtilities
