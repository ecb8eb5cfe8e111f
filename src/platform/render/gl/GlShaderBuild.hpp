#pragma once

#include <string>
#include <string_view>

/// What both of the device's kinds of program do to come into being.
namespace GlShaderBuild {

/// Compiles one stage from its whole source and attaches it to the program, which keeps it for its own life.
void Attach(unsigned program, unsigned stage, const std::string& source);

/// Links the program. If it cannot be linked, deletes it and throws, telling what the driver said of the program and
/// of each of its stages; `what` names it in that message.
void Link(unsigned program, std::string_view what);

}  // namespace GlShaderBuild
