#pragma once

#include <memory>

/// For as long as it is kept, a board that is out of moves is not declared lost. It is for the delayed work of
/// obstacles, which may yet complete a goal but leaves the board free to be played.
using VerdictHold = std::shared_ptr<const void>;
