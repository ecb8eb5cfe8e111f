#pragma once

#include <string>
#include <typeinfo>

/// A type's full name as people read it, with points between namespaces: "Match3.GridCell".
std::string TypeName(const std::type_info& type);
