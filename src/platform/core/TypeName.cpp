/*
 * Turns the compiler's run-time type information into readable names and lists of direct bases,
 * through the Itanium C++ ABI.
 */
#include "platform/core/TypeName.hpp"

#include "platform/core/Strings.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <span>

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `std::free`. It returns null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return Strings::Replace(readable ? readable.get() : type.name(), "::", ".");
}

std::vector<const std::type_info*> DirectBasesOf(const std::type_info& type) {
    std::vector<const std::type_info*> bases;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        bases.push_back(single->__base_type);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        const abi::__base_class_type_info* first = multiple->__base_info;
        // `__base_info` is declared with one element, but `__base_count` of them follow in memory.
        // A class without bases matches neither branch and gives an empty list.
        for (const auto& base : std::span(first, multiple->__base_count)) {
            bases.push_back(base.__base_type);
        }
    }
    return bases;
}
