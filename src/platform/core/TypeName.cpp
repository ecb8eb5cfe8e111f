#include "platform/core/TypeName.hpp"

#include "platform/core/Strings.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return Strings::Replace(readable ? readable.get() : type.name(), "::", ".");
}
