#include "framework/logging/TypedLogger.hpp"

#include "platform/core/TypeName.hpp"
#include "platform/scene/SceneObject.hpp"

namespace Zyr::Core {
namespace {

void Write(LogLevel level, const std::type_info& type, std::string_view message, const SceneObject* context) {
    if (!Log::IsOn(level)) {
        return;
    }
    const std::string line = fmt::format("{0}: {1}", TypeName(type), message);
    Log::Write(level, context ? fmt::format("{}\n    at {}", line, context->Path()) : line);
}

}  // namespace

void TypedLogger::Log(const std::type_info& type, std::string_view message, Context context) {
    Write(LogLevel::Information, type, message, context);
}

void TypedLogger::LogWarning(const std::type_info& type, std::string_view message, Context context) {
    Write(LogLevel::Warning, type, message, context);
}

void TypedLogger::LogError(const std::type_info& type, std::string_view message, Context context) {
    Write(LogLevel::Error, type, message, context);
}

}  // namespace Zyr::Core
