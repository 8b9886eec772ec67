/*
 * Checks the built-in maps and the drawing of tiles from rows of characters. The first tests go
 * through Maps::All, OfCamp and Find to check names, tile counts, prefab names and colours, and
 * start a battle on each map. The last one feeds Maps::Draw a tiny picture and checks the
 * resulting tiles one by one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "server/game/rules/Battle.h"
#include "server/game/rules/Maps.h"
#include "tests/server/game/BattleTestKit.h"

using server::BattleMap;
using server::Maps;

namespace {

TEST(MapsTest, EachPlayableCampHasItsThreeNamedMapsAndTheTutorialIsThere) {
    std::set<std::string> names;
    for (const BattleMap& map : Maps::All())
        names.insert(map.Name);
    // The sets must be equal, so adding or renaming a map means changing this list too.
    const std::set<std::string> expected{
        "Northerners1", "Northerners2", "Northerners3", "Forest1",   "Forest2",
        "Forest3",      "Boneyard1",    "Boneyard2",    "Boneyard3", "Tutorial"};
    EXPECT_EQ(names, expected);
    for (const auto& [camp, prefix] :
         {std::pair{Camp::Northerners, "Northerners"}, std::pair{Camp::Forest, "Forest"},
          std::pair{Camp::Boneyard, "Boneyard"}}) {
        const auto maps = Maps::OfCamp(camp);
        ASSERT_EQ(maps.size(), 3u);
        for (const BattleMap* map : maps)
            EXPECT_TRUE(map->Name.starts_with(prefix)) << map->Name;
    }
    // Asserted first because the next line dereferences the result; Find returns a null pointer
    // for an unknown name.
    ASSERT_NE(Maps::Find("Tutorial"), nullptr);
    EXPECT_EQ(Maps::Find("Tutorial")->Camp, Camp::Tutorial);
    EXPECT_EQ(Maps::Find("Arena1"), nullptr);
}

TEST(MapsTest, EveryMapIsASmallBoardABattleCanStartOn) {
    std::set<std::pair<std::int32_t, std::int32_t>> colours;
    for (const BattleMap& map : Maps::All()) {
        SCOPED_TRACE(map.Name);
        int playable = 0;
        int decoration = 0;
        for (const TileState& tile : map.Tiles) {
            (tile.Playable ? playable : decoration)++;
            EXPECT_TRUE(tile.PrefabId.starts_with("TILE_")) << tile.PrefabId;
            // Comparing the two flags checks both directions: decoration must carry the suffix,
            // and a playable tile must not.
            EXPECT_EQ(tile.PrefabId.ends_with("Decor"), !tile.Playable) << tile.PrefabId;
        }
        EXPECT_GE(playable, 10);
        EXPECT_LE(playable, 16);
        EXPECT_GE(decoration, 1);
        EXPECT_EQ(map.BackgroundColorA & 0xFF, 0xFF);
        EXPECT_EQ(map.BackgroundColorB & 0xFF, 0xFF);
        colours.insert({map.BackgroundColorA, map.BackgroundColorB});

        // The kit supplies two decks of four pawns, and then its board is swapped for the map
        // under test. The seed was searched on the kit's board, which does no harm as only the
        // construction matters here.
        server::BattleSetup setup = BattleTestKit::Setup({}, {});
        setup.Map = map;
        EXPECT_NO_THROW(server::Battle{setup});
    }
    // The set drops repeated pairs, so equal sizes mean that no two maps share both background
    // colours.
    EXPECT_EQ(colours.size(), Maps::All().size());
}

TEST(MapsTest, TheTutorialMapHasAPlayableTileAtMinusOneZero) {
    int found = 0;
    for (const TileState& tile : Maps::Find("Tutorial")->Tiles) {
        if (tile.CellIndex.X == -1 && tile.CellIndex.Y == 0) {
            ++found;
            EXPECT_TRUE(tile.Playable);
        }
    }
    // Counting instead of stopping at the first hit also catches two tiles on the same cell.
    EXPECT_EQ(found, 1);
}

TEST(MapsTest, DrawsRowsFromNorthToSouth) {
    // The space makes no tile but still takes up a column, so 'C' lands on x=-1 and '#' on x=1.
    // The next row goes one down to y=0, and the null row adds nothing, which leaves three tiles.
    constexpr std::array<const char*, 3> rows{"C #", ".", nullptr};
    const auto tiles = Maps::Draw(rows, -1, 1, "Forest");
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0].CellIndex.X, -1);
    EXPECT_EQ(tiles[0].CellIndex.Y, 1);
    EXPECT_TRUE(tiles[0].Crown);
    EXPECT_EQ(tiles[0].PrefabId, "TILE_Forest");
    EXPECT_EQ(tiles[1].CellIndex.X, 1);
    EXPECT_FALSE(tiles[1].Playable);
    EXPECT_EQ(tiles[1].PrefabId, "TILE_ForestDecor");
    EXPECT_EQ(tiles[2].CellIndex.X, -1);
    EXPECT_EQ(tiles[2].CellIndex.Y, 0);
    EXPECT_FALSE(tiles[2].Crown);
}

}  // namespace
