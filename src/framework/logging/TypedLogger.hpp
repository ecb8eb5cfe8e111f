#pragma once

#include "platform/core/Log.hpp"

#include <typeinfo>

class SceneObject;

namespace Zyr::Core {

/// Writes log lines that begin with the full name of the type that wrote them.
/// A `context` object is named after the message, so that a developer can find it.
class TypedLogger {
public:
    using Context = const SceneObject*;

    static void Log(const std::type_info& type, std::string_view message, Context context = nullptr);
    static void LogWarning(const std::type_info& type, std::string_view message, Context context = nullptr);
    static void LogError(const std::type_info& type, std::string_view message, Context context = nullptr);
    /// Assertions are never written, whatever the log switch says.
    static void LogAssertion(const std::type_info&, std::string_view, Context = nullptr) {}

    template <class T>
    static void Log(std::string_view message, Context context = nullptr) {
        Log(typeid(T), message, context);
    }

    template <class T>
    static void LogWarning(std::string_view message, Context context = nullptr) {
        LogWarning(typeid(T), message, context);
    }

    template <class T>
    static void LogError(std::string_view message, Context context = nullptr) {
        LogError(typeid(T), message, context);
    }

    template <class T>
    static void LogAssertion(std::string_view message, Context context = nullptr) {
        LogAssertion(typeid(T), message, context);
    }
};

}  // namespace Zyr::Core
