#pragma once

#include <string>
#include <typeinfo>
#include <vector>

/// A type's full name as people read it, with points between namespaces: "Match3.GridCell".
std::string TypeName(const std::type_info& type);

/// The classes that a class derives from directly, in declared order.
std::vector<const std::type_info*> DirectBasesOf(const std::type_info& type);
