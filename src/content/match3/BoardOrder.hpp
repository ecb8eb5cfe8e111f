#pragma once

/// The sorting orders of the board, from the back, all on the default sorting layer. Each leaves room above it for the
/// parts of one picture.
namespace BoardOrder {

constexpr int kShadow = -310;
constexpr int kTiles = -300;
constexpr int kUnderlays = -200;
constexpr int kItems = 0;
constexpr int kOverlays = 100;
/// Over the items, so that new pieces slide in from under it.
constexpr int kOutline = 150;
constexpr int kHint = 200;
constexpr int kMerging = 250;
/// What dims the board.
constexpr int kCover = 300;
constexpr int kOnTop = 400;
constexpr int kMagicBook = 490;
constexpr int kEffects = 500;

}  // namespace BoardOrder
