#pragma once

#include <typeinfo>
#include <vector>

/// Searches a list of classes for those that derive from another. An instance of a class template stands for the
/// template as a whole.
namespace DrelkAssets::Utilities::TypeUtilities {

using TypeList = std::vector<const std::type_info*>;

/// Appends the classes of `types` that derive from `type`, then those that derive from each of them, and so on.
/// A class is listed once for every path that leads to it.
void GetAllDerivedTypesRecursively(const TypeList& types, const std::type_info& type, TypeList& results);

/// Starts from the classes whose direct base is any instance of the same class template as `type`.
void GetDerivedFromGeneric(const TypeList& types, const std::type_info& type, TypeList& results);

/// Starts from the classes that have `type` among their ancestors.
void GetDerivedFromNonGeneric(const TypeList& types, const std::type_info& type, TypeList& results);

}  // namespace DrelkAssets::Utilities::TypeUtilities
