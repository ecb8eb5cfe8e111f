/*
 * Turns the text of a level file into a checked LevelData, or throws an Error that tells where the
 * first problem lies. The text is first cut into sections of numbered lines, split into words; the
 * Parser then reads settings, spawners, board and layers in that order, because later stages lean
 * on what earlier ones stored in the level. Cell readers throw CellNotation::Error without knowing
 * where they are, and ReadDrawing adds the line and cell. The last step lets the goals derive
 * their values from the complete level.
 */
#include "match3/engine/data/LevelFile.hpp"

#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/data/CellNotation.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/level/LevelTarget.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <sstream>

namespace LevelFile {
namespace {

using namespace Match3;
using SpawnData = SpawnerData::SpawnData;

/// In the order of LevelData::DifficultyEnum.
constexpr std::array<std::string_view, 3> kDifficultyNames = {"normal", "hard", "super-hard"};
constexpr std::array<std::string_view, 4> kDrawingNames = {"board", "floor", "covers", "spawners"};
// The trailing space is part of the prefix, so [spawner a] yields the name "a" and a bare
// [spawner] is an unknown section.
constexpr std::string_view kSpawnerPrefix = "spawner ";

// One line that holds words. Its number counts from 1 over the whole text, blank and comment lines
// included, so that errors point at the right place.
struct Line {
    int number = 0;
    std::vector<std::string> words;
};

struct Section {
    std::string name;
    Line heading;
    std::vector<Line> lines;
};

/// The first section is the nameless one above every heading.
std::vector<Section> SplitIntoSections(std::string_view text) {
    std::vector<Section> sections(1);
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string content; std::getline(lines, content);) {
        std::istringstream words(content.substr(0, content.find("//")));
        Line line{++number, {std::istream_iterator<std::string>(words), {}}};
        if (line.words.empty()) {
            continue;
        }
        // The brackets are tested on the first and the last word, so a heading may contain spaces.
        // Joining the words again shrinks longer gaps to one space, which makes section names
        // comparable.
        if (line.words.front().starts_with('[') && line.words.back().ends_with(']')) {
            const std::string heading = fmt::format("{}", fmt::join(line.words, " "));
            sections.push_back({heading.substr(1, heading.size() - 2), line, {}});
        } else {
            sections.back().lines.push_back(std::move(line));
        }
    }
    return sections;
}

/// Kinds that are tied to the cells around them, and markers, which are no items at all.
bool CanSpawn(ItemTypeEnum type) {
    using enum ItemTypeEnum;
    const bool isMarker = type == Occupied || type == Empty || type == Hole || type == WoodGrinderStopper;
    const bool isTied = type == Clay || type == Shelf || type == WoodGrinder;
    return !isMarker && !isTied && !TypeEnumUtilities::OccupiesAdjacentCells(type);
}

class Parser {
public:
    Parser(std::string_view text, std::string_view source, const Names& names)
        : source_(source), names_(names), sections_(SplitIntoSections(text)) {}

    // Call once, since the result is moved out of level_. Spawners need the level's colours,
    // layers need the board's size and holes, and CheckDwarves needs the spawner layer. Validate
    // comes last because goals may count items on the board and in the spawners.
    LevelData Read() {
        CheckHeadings();
        ReadSettings();
        ReadSpawners();
        ReadBoard();
        ReadLayers();
        CheckDwarves();
        level_.version = LevelData::LATEST_VERSION;
        level_.Validate();
        return std::move(level_);
    }

private:
    [[noreturn]] void Fail(std::string_view reason) const { throw Error(fmt::format("{}: {}", source_, reason)); }

    [[noreturn]] void Fail(const Line& line, std::string_view reason) const {
        throw Error(fmt::format("{}:{}: {}", source_, line.number, reason));
    }

    [[noreturn]] void Fail(const Section& drawing, int x, int y, std::string_view reason) const {
        Fail(drawing.lines[static_cast<size_t>(y)], fmt::format("cell ({}, {}): {}", x, y, reason));
    }

    const Section* FindSection(std::string_view name) const {
        const auto found = std::ranges::find(sections_, name, &Section::name);
        return found == sections_.end() ? nullptr : &*found;
    }

    void CheckHeadings() const {
        for (const Section& section : std::span(sections_).subspan(1)) {
            if (std::ranges::count(kDrawingNames, section.name) == 0 && !section.name.starts_with(kSpawnerPrefix)) {
                Fail(section.heading, fmt::format("unknown section [{}]", section.name));
            }
            // FindSection returns the first match, so a repeated heading finds an earlier section
            // than itself.
            if (FindSection(section.name) != &section) {
                Fail(section.heading, fmt::format("a second [{}] section", section.name));
            }
        }
    }

    /// The words after "name =".
    std::span<const std::string> ValuesOf(const Line& line) const {
        // The "=" must stand as a word of its own: "moves = 20" passes, while "moves=20" is one
        // word and fails. At least one value is sure to follow, so callers take front() unchecked.
        if (line.words.size() < 3 || line.words[1] != "=") {
            Fail(line, "expected \"name = value\"");
        }
        return std::span(line.words).subspan(2);
    }

    template <class Number>
    Number ReadPositive(const Line& line, std::string_view word) const {
        Number number{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The whole word must be used up, so "12x" fails, as does a number too large for the type.
        // Writing the test as !(number > 0) also turns away a NaN, which from_chars can read into
        // a float.
        if (error != std::errc() || end != word.end() || !(number > 0)) {
            Fail(line, fmt::format("\"{}\" is no number above 0", word));
        }
        return number;
    }

    // Returns the position of the word in choices. Callers cast it to an enum or use it as a
    // colour index, so the order of each name table matters.
    int ReadChoice(const Line& line, std::string_view word, std::span<const std::string_view> choices) const {
        const auto found = std::ranges::find(choices, word);
        if (found == choices.end()) {
            Fail(line, fmt::format("\"{}\" is none of: {}", word, fmt::join(choices, ", ")));
        }
        return static_cast<int>(found - choices.begin());
    }

    ColorMask ReadColors(const Line& line) const {
        ColorMask colors = ColorUtility::NONE;
        for (const std::string& word : ValuesOf(line)) {
            colors |= ColorUtility::GetColor(ReadChoice(line, word, ColorUtility::kColorNames));
        }
        return colors;
    }

    // An unset lookup counts as one that knows no names, so the setting fails with a line number
    // instead of an exception from an empty function.
    template <class T>
    T& ReadName(const Line& line, const std::function<T*(std::string_view)>& lookUp) const {
        T* asset = lookUp ? lookUp(ValuesOf(line).front()) : nullptr;
        if (!asset) {
            Fail(line, fmt::format("unknown {} \"{}\"", line.words.front(), ValuesOf(line).front()));
        }
        return *asset;
    }

    void ReadSettings() {
        for (const Line& line : sections_.front().lines) {
            ReadSetting(line);
        }
        // ReadPositive never yields 0, so 0 still means that no "moves" line was read.
        if (level_.limit == 0) {
            Fail("\"moves\" is missing");
        }
    }

    void ReadSetting(const Line& line) {
        const std::string& name = line.words.front();
        if (name == "colors" && line.words.size() < 3) {
            Fail(line, "no colour is allowed");
        }
        const std::string& value = ValuesOf(line).front();
        if (name == "moves") {
            level_.limit = ReadPositive<int>(line, value);
        } else if (name == "difficulty") {
            level_.difficulty = static_cast<LevelData::DifficultyEnum>(ReadChoice(line, value, kDifficultyNames));
        } else if (name == "colors") {
            // The file lists the allowed colours while the level stores the forbidden ones, hence
            // the complement. LevelData::ColorCount works from the length of the stored list.
            level_.disallowedColors = ColorUtility::GetColors(~ReadColors(line));
        } else if (name == "goal") {
            ReadGoal(line);
        } else if (name == "palette") {
            level_.palette = ReadName(line, names_.palette);
        } else if (name == "content") {
            level_.overrideGridContentProvider = ReadName(line, names_.contentProvider);
        } else {
            Fail(line, fmt::format("unknown setting \"{}\"", name));
        }
    }

    void ReadGoal(const Line& line) {
        const auto values = ValuesOf(line);
        const Ref<LevelTarget> goal = ReadName(line, names_.goal);
        // The goal asset holds the count, so listing it twice would count everything twice.
        if (std::ranges::count(level_.targetDatas, goal, &LevelTargetData::levelTarget) > 0) {
            Fail(line, fmt::format("goal \"{}\" is listed twice", values.front()));
        }
        // A goal without a number starts at 0. The final Validate hands this value to the goal,
        // which returns the one to use.
        level_.targetDatas.push_back({goal, values.size() > 1 ? ReadPositive<int>(line, values[1]) : 0});
    }

    void ReadSpawners() {
        for (const Section& section : sections_) {
            if (section.name.starts_with(kSpawnerPrefix)) {
                // Names and rules are added in step, so a name's position is also the index of its
                // rule. ReadLayers relies on this to turn a drawn name into a spawnerIndex.
                spawnerNames_.push_back(section.name.substr(kSpawnerPrefix.size()));
                level_.spawnerDatas.push_back(ReadSpawner(section));
            }
        }
    }

    SpawnerData ReadSpawner(const Section& section) const {
        SpawnerData spawner;
        for (const Line& line : section.lines) {
            if (line.words.front() == "spawn") {
                spawner.spawnDatas.push_back(ReadSpawn(line));
            } else if (line.words.front() == "without") {
                const ColorMask excluded = ReadColors(line);
                const auto allowed = ColorUtility::GetColorsExcept(level_.disallowedColors);
                // A spawner must keep at least one colour that the level allows. With two allowed
                // colours, excluding one passes and excluding both fails. This is why the settings
                // are read first.
                if (std::ranges::all_of(allowed, [&](ColorMask color) { return (color & excluded) != 0; })) {
                    Fail(line, "no colour is allowed");
                }
                spawner.disallowedColors = ColorUtility::GetColors(excluded);
            } else {
                Fail(line, fmt::format("unknown spawner setting \"{}\"", line.words.front()));
            }
        }
        return spawner;
    }

    /// WORD xCOUNT, then "chance P" or "weight W" if it is not to come on every refill.
    SpawnData ReadSpawn(const Line& line) const {
        const auto values = ValuesOf(line);
        // For "spawn = WORD x3 weight 2" the values are WORD, x3, weight and 2, which gives count
        // 3, mode Random and probability 2. With just two values the entry keeps its defaults,
        // Sequential at probability 1.
        if ((values.size() != 2 && values.size() != 4) || !values[1].starts_with('x')) {
            Fail(line, "expected \"spawn = WORD xCOUNT\", then \"chance P\" or \"weight W\" if needed");
        }
        const ItemData item = ReadSpawnedItem(line, values[0]);
        SpawnData spawn{.itemType = item.type, .biDirection = item.biDirection};
        // A word without a colour leaves the default of -1, which lets the board choose.
        if (item.color != ColorUtility::NONE) {
            spawn.color = item.color;
        }
        spawn.count = ReadPositive<int>(line, std::string_view(values[1]).substr(1));
        if (values.size() == 4) {
            constexpr std::array<std::string_view, 2> kModeNames = {"chance", "weight"};
            spawn.mode = static_cast<SpawnData::Mode>(ReadChoice(line, values[2], kModeNames));
            spawn.probability = ReadPositive<float>(line, values[3]);
        }
        return spawn;
    }

    ItemData ReadSpawnedItem(const Line& line, std::string_view word) const {
        try {
            const ItemData item = CellNotation::ParseItem(word);
            // A spawn entry has no field for hits, as its own count is the number of items to
            // give, so an item whose count is not 1 could not be carried over.
            if (!CanSpawn(item.type) || item.count != 1) {
                Fail(line, fmt::format("\"{}\" cannot come from a spawner", word));
            }
            return item;
        } catch (const CellNotation::Error& error) {
            // The Fail above throws LevelFile's own Error, which is not a CellNotation::Error, so
            // it passes this catch and is not wrapped twice.
            Fail(line, error.what());
        }
    }

    void ReadBoard() {
        const Section* board = FindSection("board");
        if (!board || board->lines.empty()) {
            Fail("there is no [board]");
        }
        // The board alone sets the size: its line count is the height and its first row the width.
        // ReadDrawing then holds the board's other rows and the layers to it.
        level_.gridData.SetHeight(static_cast<int>(board->lines.size()));
        level_.gridData.SetWidth(static_cast<int>(board->lines.front().words.size()));
        ReadDrawing("board",
                    [](CellData& cell, std::string_view word) { cell.itemData = CellNotation::ParseItem(word); });
        CheckLargeObstacles(*board);
    }

    void ReadLayers() {
        ReadLayer("floor",
                  [](CellData& cell, std::string_view word) { cell.underlayData = CellNotation::ParseUnderlay(word); });
        ReadLayer("covers",
                  [](CellData& cell, std::string_view word) { cell.overlayData = CellNotation::ParseOverlay(word); });
        ReadLayer("spawners", [this](CellData& cell, std::string_view word) {
            const auto found = std::ranges::find(spawnerNames_, word);
            if (found == spawnerNames_.end()) {
                throw CellNotation::Error(fmt::format("there is no [spawner {}]", word));
            }
            cell.spawnerIndex = static_cast<int>(found - spawnerNames_.begin());
        });
    }

    using CellReader = std::function<void(CellData&, std::string_view)>;

    // Wraps a cell reader in the rules that the layers share: bare words keep the cell's defaults,
    // and anything else over a hole is an error. It looks at itemData, so the board has to be read
    // before.
    void ReadLayer(std::string_view name, const CellReader& readCell) {
        ReadDrawing(name, [&](CellData& cell, std::string_view word) {
            if (CellNotation::IsBare(word)) {
                return;
            }
            if (cell.itemData.type == ItemTypeEnum::Hole) {
                throw CellNotation::Error(fmt::format("\"{}\" lies over a hole", word));
            }
            readCell(cell, word);
        });
    }

    // Hands each word to readCell with its cell, row by row from the top. A layer that the file
    // does not draw is skipped and keeps its defaults.
    void ReadDrawing(std::string_view name, const CellReader& readCell) {
        const Section* drawing = FindSection(name);
        if (!drawing) {
            return;
        }
        GridData& grid = level_.gridData;
        if (std::ssize(drawing->lines) != grid.Height()) {
            Fail(drawing->heading,
                 fmt::format("{} rows, where the board has {}", drawing->lines.size(), grid.Height()));
        }
        for (int y = 0; y < grid.Height(); ++y) {
            const Line& row = drawing->lines[static_cast<size_t>(y)];
            if (std::ssize(row.words) != grid.Width()) {
                Fail(row,
                     fmt::format("row {} has {} cells, where the board is {} wide", y, row.words.size(), grid.Width()));
            }
            for (int x = 0; x < grid.Width(); ++x) {
                try {
                    readCell(grid.Item(x, y), row.words[static_cast<size_t>(x)]);
                } catch (const CellNotation::Error& error) {
                    Fail(*drawing, x, y, error.what());
                }
            }
        }
    }

    /// A dwarf at the bottom would leave before the goals begin to count, and its level could never be won.
    void CheckDwarves() const {
        const GridData& grid = level_.gridData;
        for (int x = 0; x < grid.Width(); ++x) {
            // The walk goes upwards. isBottom holds for the lowest cell that is no hole, and again
            // for the next such cell above one with a spawner, where a new stretch begins. In a
            // column of four without holes and with a spawner at y = 2, dwarves are refused at y =
            // 3 and y = 1.
            bool isBottom = true;
            for (int y = grid.Height() - 1; y >= 0; --y) {
                const CellData& cell = grid.Item(x, y);
                if (isBottom && cell.itemData.type == ItemTypeEnum::Dwarf) {
                    Fail(*FindSection("board"), x, y, "a dwarf cannot start at the bottom");
                }
                if (cell.itemData.type != ItemTypeEnum::Hole) {
                    isBottom = cell.spawnerIndex >= 0;
                }
            }
        }
    }

    /// Every large obstacle must find its three "+" cells, and every "+" must belong to exactly one of them.
    void CheckLargeObstacles(const Section& board) const {
        const GridData& grid = level_.gridData;
        std::vector<Vector2Int> claimed;
        for (int y = 0; y < grid.Height(); ++y) {
            for (int x = 0; x < grid.Width(); ++x) {
                const ItemTypeEnum type = grid.Item(x, y).itemData.type;
                // Obstacles record their cells as the scan meets them, so a "+" has to come after
                // its owner in reading order. A count of 0 means a stray "+", and 2 means that two
                // obstacles share it.
                if (type == ItemTypeEnum::Occupied && std::ranges::count(claimed, Vector2Int(x, y)) != 1) {
                    Fail(board, x, y, "\"+\" must belong to exactly one large obstacle");
                }
                for (const Vector2Int& other : TypeEnumUtilities::GetOccupiedCellCoordinates(type, x, y)) {
                    if (const auto problem = WhyNotOccupiable(other); !problem.empty()) {
                        Fail(board, x, y,
                             fmt::format("the {} {} at ({}, {})", ToString(type), problem, other.x, other.y));
                    }
                    claimed.push_back(other);
                }
            }
        }
    }

    // Returns an empty text when the cell is a "+", else words that fit into the caller's message.
    // The edge test must come first, because Item throws out_of_range outside the grid.
    std::string_view WhyNotOccupiable(Vector2Int cell) const {
        if (!level_.gridData.Contains(cell.x, cell.y)) {
            return "reaches over the edge";
        }
        switch (level_.gridData.Item(cell.x, cell.y).itemData.type) {
            case ItemTypeEnum::Occupied:
                return "";
            case ItemTypeEnum::Hole:
                return "lies over a hole";
            default:
                return "needs a \"+\"";
        }
    }

    // Source and names are only borrowed, so both must outlive the Parser. Parse meets this by
    // building and using it in one expression.
    std::string_view source_;
    const Names& names_;
    std::vector<Section> sections_;
    std::vector<std::string> spawnerNames_;
    LevelData level_;
};

}  // namespace

LevelData Parse(std::string_view text, std::string_view source, const Names& names) {
    return Parser(text, source, names).Read();
}

LevelData Load(const std::filesystem::path& path, const Names& names) {
    std::ifstream file(path);
    if (!file) {
        throw Error(fmt::format("{}: cannot be read", path.string()));
    }
    std::ostringstream text;
    // An empty file leaves the text empty, and Parse then reports that "moves" is missing.
    text << file.rdbuf();
    return Parse(text.str(), path.string(), names);
}

}  // namespace LevelFile
