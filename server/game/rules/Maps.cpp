/*
 * Turns a table of boards drawn as text into BattleMap values and looks them up by name or camp.
 * Build passes each layout's rows through Draw, and All keeps the results in one list made on
 * first use. Find and OfCamp hand out pointers into that list, so callers share the maps and own
 * none of them.
 */
#include "server/game/rules/Maps.h"

#include <cstdint>
#include <string>
#include <utility>

namespace server {

namespace {

struct Layout {
    const char* Name;
    ::Camp Camp;
    const char* Looks;
    // Background colours, top and bottom, as 0xRRGGBBAA.
    std::uint32_t ColorA;
    std::uint32_t ColorB;
    // The cell of the first character of Rows[0], even when that character is a space.
    int West;
    int North;
    // Drawn as Maps::Draw reads them; unused rows stay null.
    const char* Rows[5];
};

// Every map of the game with its background colours: the art takes them from here.
// clang-format off
const Layout Layouts[] = {
    {"Northerners1", Camp::Northerners, "Northerners", 0xCFE6F5FF, 0x5B86A8FF, -2, 2,
     {"#.C.",
      "....",
      ".C..",
      "..C#"}},
    {"Northerners2", Camp::Northerners, "Northerners", 0xDDE8EEFF, 0x6F8FA3FF, -2, 2,
     {" ..C ",
      "#....",
      ".C..#",
      " .C. "}},
    {"Northerners3", Camp::Northerners, "Northerners", 0xB8D4EAFF, 0x3E5F80FF, -2, 2,
     {"C..#",
      "....",
      "#..C",
      ".C.."}},
    {"Forest1", Camp::Forest, "Forest", 0xC9E2A8FF, 0x3F6B35FF, -2, 1,
     {"..#..",
      ".C.C.",
      "..C.."}},
    {"Forest2", Camp::Forest, "Forest", 0xB5D69AFF, 0x2E5A3AFF, -2, 1,
     {" .C. ",
      "..#..",
      "C...C"}},
    {"Forest3", Camp::Forest, "Forest", 0xDCE6B0FF, 0x55703AFF, -2, 2,
     {"...#",
      ".C..",
      "C..C",
      "#..."}},
    {"Boneyard1", Camp::Boneyard, "Boneyard", 0xC8BFD2FF, 0x3A2F48FF, -2, 2,
     {"#..#",
      ".CC.",
      "....",
      "#C.#"}},
    {"Boneyard2", Camp::Boneyard, "Boneyard", 0xB7B0A4FF, 0x463C38FF, -2, 1,
     {"..C..",
      "#...#",
      ".C.C."}},
    {"Boneyard3", Camp::Boneyard, "Boneyard", 0xD0C4B8FF, 0x2C2A3AFF, -2, 2,
     {"C..#",
      "....",
      "#.C.",
      "..C."}},
    {"Tutorial", Camp::Tutorial, "Northerners", 0xE3EEF6FF, 0x7FA3C0FF, -1, 1,
     {"#..C",
      ".C..",
      "..C#"}},
};
// clang-format on

BattleMap Build(const Layout& layout) {
    // Colours such as 0xCFE6F5FF do not fit a positive int32_t. The cast keeps their 32 bits, so
    // the value turns negative but still unpacks as RRGGBBAA.
    return {layout.Name, layout.Camp, static_cast<std::int32_t>(layout.ColorA),
            static_cast<std::int32_t>(layout.ColorB),
            Maps::Draw(layout.Rows, layout.West, layout.North, layout.Looks)};
}

}  // namespace

std::vector<TileState> Maps::Draw(std::span<const char* const> rows, int west, int north,
                                  std::string_view looks) {
    std::vector<TileState> tiles;
    const std::string playable = "TILE_" + std::string(looks);
    int y = north;
    for (const char* row : rows) {
        if (!row) break;
        for (int x = 0; row[x] != '\0'; ++x) {
            const char c = row[x];
            // The column still counts: in " ..C " with west -2 the first tile lands on x = -1, not
            // -2.
            if (c == ' ') continue;
            TileState tile;
            tile.CellIndex = {west + x, y};
            tile.Playable = c != '#';
            tile.Crown = c == 'C';
            tile.PrefabId = tile.Playable ? playable : playable + "Decor";
            tiles.push_back(std::move(tile));
        }
        // Rows run southwards, so four rows with north 2 get y = 2, 1, 0 and -1.
        --y;
    }
    return tiles;
}

const std::vector<BattleMap>& Maps::All() {
    // Built once, even when several threads ask first at the same time. The list must stay
    // unchanged afterwards, because growing it could move the maps and leave earlier pointers
    // dangling.
    static const std::vector<BattleMap> maps = [] {
        std::vector<BattleMap> built;
        for (const Layout& layout : Layouts)
            built.push_back(Build(layout));
        return built;
    }();
    return maps;
}

const BattleMap* Maps::Find(std::string_view name) {
    for (const BattleMap& map : All()) {
        if (map.Name == name) return &map;
    }
    return nullptr;
}

std::vector<const BattleMap*> Maps::OfCamp(Camp camp) {
    std::vector<const BattleMap*> found;
    for (const BattleMap& map : All()) {
        // Compares the camp, not the looks: the tutorial board wears the Northerners' tiles but is
        // not among the Northerners' maps.
        if (map.Camp == camp) found.push_back(&map);
    }
    return found;
}

}  // namespace server
