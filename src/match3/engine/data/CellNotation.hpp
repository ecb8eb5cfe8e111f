#pragma once

#include "match3/engine/data/GridData.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

/// The short words in which level files draw a cell's content; assets/levels/README.md lists them.
///
/// A word is a code followed by what the kind needs: colour letters, a count, an arrow, ":id". So `B2` is a block
/// of two hits, `WG>` a grinder facing right and `Cr12:1` the first red curtain, which waits for twelve pieces.
namespace CellNotation {

/// A word that means nothing, or gives a kind something it cannot use.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whether a word of a layer's drawing leaves its cell without that layer. Drawings may repeat the board's holes.
bool IsBare(std::string_view word);

ItemData ParseItem(std::string_view word);
UnderlayData ParseUnderlay(std::string_view word);
OverlayData ParseOverlay(std::string_view word);

/// The word that `ParseItem` reads back as this item.
std::string Format(const ItemData& item);

}  // namespace CellNotation
