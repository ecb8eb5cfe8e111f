#pragma once

#include "platform/core/Event.hpp"

#include <string>
#include <string_view>

/// What the stand-ins for outside services have in common.
namespace StandIn {

/// Runs `answer` as the next frame begins: a real service never answers inside the call that asks it.
void AnswerLater(Action answer);

/// An identifier as a service would hand out, the same in every run. It draws nothing from the game's chance.
std::string IdentifierFor(std::string_view service);

}  // namespace StandIn
