/*
 * Turns short words into item, floor and cover data, and items back into words. `Split` cuts a
 * word into code, colour letters, count, arrow and id, in that fixed order. Each parser then
 * matches the code and checks the other parts against what `TypeEnumUtilities` says the kind uses.
 * A part that is missing, unwanted or out of range throws an `Error` that quotes the word.
 * `Format` writes the parts in the order that `Split` reads them, so the two must change together.
 */
#include "match3/engine/data/CellNotation.hpp"

#include "match3/engine/kinds/TypeEnumUtilities.hpp"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <optional>

namespace CellNotation {
namespace {

using namespace Match3;
using Kind = ItemTypeEnum;

/// In colour index order.
constexpr std::string_view kColorLetters = "rygbp";
/// In the order of QuadDirectionEnum.
constexpr std::string_view kArrows = "^v<>";
constexpr std::string_view kRandomDot = ".";
constexpr std::string_view kVerticalLineClearer = "|";

struct ItemCode {
    std::string_view code;
    Kind type;
};

// Read both ways, by code in `ParseItem` and by type in `Format`, so neither may appear twice. A
// code must not contain a character at which `Split` ends it: a colour letter, a digit, an arrow
// or a colon. The empty code lets a colour letter alone, such as "r", stand for a plain piece.
constexpr ItemCode kItemCodes[] = {
    {"", Kind::Dot},
    {"H", Kind::HelpDot},
    {"_", Kind::Empty},
    {"#", Kind::Hole},
    {"+", Kind::Occupied},
    {"-", Kind::LineClearer},
    {"*", Kind::AreaClearer},
    {"@", Kind::ColorClearer},
    {"F", Kind::FlyingClearer},
    {"B", Kind::Block},
    {"CB", Kind::ColorBlock},
    {"ST", Kind::StoneStatue},
    {"VA", Kind::Vase},
    {"EG", Kind::Egg},
    {"TP", Kind::Teapot},
    {"AM", Kind::Amber},
    {"AC", Kind::AlarmClock},
    {"GM", Kind::Gem},
    {"CL", Kind::Clay},
    {"SH", Kind::Shelf},
    {"CA", Kind::Cauldron},
    {"TO", Kind::Toaster},
    {"DW", Kind::Dwarf},
    {"HP", Kind::HoneyPot},
    {"WG", Kind::WoodGrinder},
    {"WS", Kind::WoodGrinderStopper},
    {"CU", Kind::Cupboard},
    {"DB", Kind::DecorBall},
    {"IS", Kind::IceSculpture},
    {"SA", Kind::Safe},
    {"ZB", Kind::ZapBomb},
};

/// A word taken apart.
struct Word {
    // Both views point into the caller's text, so a `Word` must not outlive it.
    std::string_view text;
    std::string_view code;
    ColorMask color = ColorUtility::NONE;
    std::optional<int> count;
    std::optional<QuadDirectionEnum> direction;
    std::optional<int> id;

    void Require(bool holds, std::string_view complaint) const {
        if (!holds) {
            throw Error(fmt::format("\"{}\" {}", text, complaint));
        }
    }
};

// Takes the digits at the front of `rest`. Without any, or when the number doesn't fit an int,
// `rest` stays as it was and the caller trips over what is left. `from_chars` accepts a minus
// sign, hence the test for negative numbers.
std::optional<int> TakeNumber(std::string_view& rest) {
    int number = 0;
    const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
    if (error != std::errc() || number < 0) {
        return std::nullopt;
    }
    rest = {end, rest.end()};
    return number;
}

// "CBrg2^" gives the code "CB", the colours with index 0 and 2, the count 2 and the first
// direction. Without any of the listed characters the whole text is the code.
Word Split(std::string_view text) {
    Word word{.text = text, .code = text.substr(0, text.find_first_of("rygbp0123456789^v<>:"))};
    std::string_view rest = text.substr(word.code.size());
    // A repeated letter sets the same bits again, so "rr" equals "r".
    for (; !rest.empty() && kColorLetters.find(rest.front()) != std::string_view::npos; rest.remove_prefix(1)) {
        word.color |= ColorUtility::GetColor(static_cast<int>(kColorLetters.find(rest.front())));
    }
    word.count = TakeNumber(rest);
    if (!rest.empty() && kArrows.find(rest.front()) != std::string_view::npos) {
        word.direction = static_cast<QuadDirectionEnum>(kArrows.find(rest.front()));
        rest.remove_prefix(1);
    }
    if (rest.starts_with(':')) {
        rest.remove_prefix(1);
        word.id = TakeNumber(rest);
        word.Require(word.id.has_value(), "needs a number after the colon");
    }
    // Also catches parts in the wrong order: in "3r" the count is taken first and the "r" is left
    // over.
    word.Require(rest.empty(), "is no known kind");
    return word;
}

/// `choices` is empty for a kind that takes any count above 0.
int ReadCount(const Word& word, bool usesCount, const std::vector<int>& choices) {
    word.Require(usesCount || !word.count, "takes no count");
    // A missing count means 1, which is why `Format` leaves that number out.
    const int count = word.count.value_or(1);
    word.Require(count > 0, "needs a count above 0");
    if (!choices.empty()) {
        // Only the last choice is compared, so it has to be the largest.
        word.Require(count <= choices.back(), fmt::format("takes a count of {} at most", choices.back()));
    }
    return count;
}

void CheckColor(const Word& word, bool usesColor, bool takesSeveral = false) {
    const int colors = ColorUtility::GetColorCount(word.color);
    word.Require(usesColor || colors == 0, "takes no colour");
    word.Require(!usesColor || colors > 0, "needs a colour");
    word.Require(takesSeveral || colors <= 1, "takes one colour only");
}

}  // namespace

bool IsBare(std::string_view word) {
    return word == "." || word == "#";
}

ItemData ParseItem(std::string_view text) {
    // This word and the next are not in the table, so they must be caught before the lookup
    // rejects them.
    if (text == kRandomDot) {
        return {};
    }
    if (text == kVerticalLineClearer) {
        return {.type = Kind::LineClearer, .biDirection = BiDirectionEnum::Vertical};
    }

    const Word word = Split(text);
    const auto* known = std::ranges::find(kItemCodes, word.code, &ItemCode::code);
    word.Require(known != std::end(kItemCodes), "is no known kind");
    const Kind type = known->type;

    CheckColor(word, TypeEnumUtilities::UsesColor(type), type == Kind::DecorBall);
    const bool usesDirection = TypeEnumUtilities::UsesQuadDirection(type);
    word.Require(usesDirection || !word.direction, "takes no direction");
    word.Require(!usesDirection || word.direction, "needs a direction: ^, v, < or >");
    word.Require(!word.id, "takes no id");
    std::vector<int> counts;
    const bool usesCount = TypeEnumUtilities::UsesCount(type, counts);

    // `Up` only fills the field for kinds without a direction; the others have been made to give
    // one.
    return {.type = type,
            .quadDirection = word.direction.value_or(QuadDirectionEnum::Up),
            .color = word.color,
            .count = ReadCount(word, usesCount, counts)};
}

UnderlayData ParseUnderlay(std::string_view text) {
    const Word word = Split(text);
    // Each layer has its own codes: "H" is honey here but the help piece among items.
    word.Require((word.code == "I" || word.code == "H") && !word.direction && !word.id, "is no known floor layer");
    const auto type = word.code == "I" ? UnderlayTypeEnum::Ice : UnderlayTypeEnum::Honey;

    CheckColor(word, false);
    std::vector<int> counts;
    const bool usesCount = TypeEnumUtilities::UsesCount(type, counts);
    return {.type = type, .count = ReadCount(word, usesCount, counts)};
}

OverlayData ParseOverlay(std::string_view text) {
    const Word word = Split(text);
    word.Require((word.code == "L" || word.code == "C") && !word.direction, "is no known cover");
    const auto type = word.code == "L" ? OverlayTypeEnum::Leaf : OverlayTypeEnum::Curtain;

    CheckColor(word, TypeEnumUtilities::UsesColor(type));
    word.Require(TypeEnumUtilities::UsesId(type) || !word.id, "takes no id");
    std::vector<int> counts;
    const bool usesCount = TypeEnumUtilities::UsesCount(type, counts);
    // A cover that takes an id but names none gets 0.
    return {.type = type, .color = word.color, .count = ReadCount(word, usesCount, counts), .id = word.id.value_or(0)};
}

std::string Format(const ItemData& item) {
    // Covers an empty mask as well as negative ones, neither of which has a letter to write.
    if (item.type == Kind::Dot && item.color <= 0) {
        return std::string(kRandomDot);
    }
    if (item.type == Kind::LineClearer && item.biDirection == BiDirectionEnum::Vertical) {
        return std::string(kVerticalLineClearer);
    }

    // Relies on the table holding the type of the item passed in.
    std::string word(std::ranges::find(kItemCodes, item.type, &ItemCode::type)->code);
    if (TypeEnumUtilities::UsesColor(item.type)) {
        for (ColorMask color : ColorUtility::GetColors(item.color)) {
            word += kColorLetters[static_cast<size_t>(ColorUtility::GetColorIndex(color))];
        }
    }
    if (item.count != 1) {
        word += std::to_string(item.count);
    }
    if (TypeEnumUtilities::UsesQuadDirection(item.type)) {
        word += kArrows[static_cast<size_t>(item.quadDirection)];
    }
    return word;
}

}  // namespace CellNotation
