// How long reading the two big texts of the wire takes: a battle state with its history, as
// a state-change notification brings it (5 KB), and the game-design database (200 KB); and the
// same state read into the same records with nlohmann/json, for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FigureReporter.h"
#include "NlohmannReader.h"
#include "protocol/data/Ldb.h"
#include "protocol/json/Json.h"
#include "protocol/packets/game/NotificationStateChanged.h"

namespace {

const std::string PlayerA = "6f1c2a9e-3b4d-4e5f-8a7b-1c2d3e4f5a6b";
const std::string PlayerB = "0d9e8f7a-6b5c-4d3e-9f2a-1b0c9d8e7f6a";

// Builds the same packet on every call: 9 tiles, 3 walls, 2 players, 3 tokens, 2 available turns
// and 7 history items. These counts set the length of the written text, which ReadState accepts
// only from 4800 to 5400 bytes, so adding entries or lengthening strings here can make both state
// benchmarks skip.
NotificationStateChanged MakeStateChanged() {
    NotificationStateChanged packet;
    State& state = packet.State;
    state.GameId = "3a2b1c0d-9e8f-4a7b-8c6d-5e4f3a2b1c0d";
    state.CurrentTurn = 9;

    MapStatePart& map = state.MapState;
    map.Camp = Camp::Forest;
    map.BackgroundColorA = 0x2E4A3CFF;
    map.BackgroundColorB = 0x1B2D24FF;
    for (int i = 0; i < 9; ++i) {
        TileState tile;
        // Column first, then row: tile 5 lies at {2, 1}.
        tile.CellIndex = {i % 3, i / 3};
        tile.Score = 1 + i % 3;
        // Tiles 0, 4 and 8 stay free and have an empty owner; of the others, 2 and 6 go to PlayerA
        // and 1, 3, 5 and 7 to PlayerB.
        tile.Captured = i % 4 != 0;
        tile.PlayerId = tile.Captured ? (i % 2 == 0 ? PlayerA : PlayerB) : "";
        tile.PrefabId = "Tile_Forest_0" + std::to_string(i % 4);
        tile.Playable = i != 7;
        tile.Crown = i == 1 || i == 4 || i == 7;
        map.Tiles.push_back(tile);
    }
    for (int i = 0; i < 3; ++i)
        map.Walls.push_back({i * 3, i * 3 + 1});

    state.PlayerState.Players = {{PlayerA, "Hjalmar", 4, "Avatar_Northerners_02"},
                                 {PlayerB, "Player#4e5f", 6, "Avatar_Forest_01"}};
    state.PlayerState.FirstPlayerId = PlayerA;
    state.PlayerState.CurrentPlayerId = PlayerB;
    for (int i = 0; i < 3; ++i) {
        TokenState token;
        token.LDBTokenId = "Token_" + std::to_string(i % 7);
        // The pattern moves up one bit per token: 11, 22, 44.
        token.Arrows = 0b1011 << (i % 4);
        token.Walls = i % 3 == 0 ? 0b100 : 0;
        token.PlayerId = i % 2 == 0 ? PlayerA : PlayerB;
        token.MaxHealth = 3 + i % 4;
        token.Health = 1 + i % 4;
        token.PlacedToField = i < 4;
        // The three tokens stand on tiles 0, 2 and 4.
        token.TileId = token.PlacedToField ? i * 2 : 0;
        token.Ability = static_cast<Ability>(i % 6);
        state.TokensState.Tokens.push_back(token);
    }
    for (int i = 0; i < 2; ++i)
        state.PlayerState.AvailableTurns.push_back({9 + i % 3, 1 + i * 2, i % 3 == 2});

    // Callers name only the fields their kind of item uses; the rest of the data keeps its
    // defaults.
    const auto add = [&](const char* kind, HistoryItemData data) {
        packet.TurnHistory.push_back({kind, std::move(data)});
    };
    // One round gives six items, all for turn 0, so the acting player is PlayerB, the same as
    // CurrentPlayerId above. Another round would add six more and lengthen the text.
    for (int turn = 0; turn < 1; ++turn) {
        const std::string& player = turn % 2 == 0 ? PlayerB : PlayerA;
        add("TokenPlaced", {.TokenId = 4 + turn,
                            .PlayerId = player,
                            .TileId = 3 + turn,
                            .Rotation = 1,
                            .WallMask = 4});
        add("AbilityTriggered", {.AbilityType = Ability::Berserker, .TokenId = 4 + turn});
        add("TokenAttacked", {.TokenId = 4 + turn, .TargetTileId = 4 + turn});
        add("TokenHealthChanged", {.TokenId = 2 + turn, .Health = 1, .FromDirection = 8});
        add("TileCaptured", {.PlayerId = player, .TileId = 4 + turn});
        add("ScoreChanged", {.TileId = 4 + turn,
                             .Delta = 2,
                             .CaptureEnemyTile = true,
                             .Score = 7 + turn,
                             .PlayersScore = {{PlayerA, 7 + turn, false}, {PlayerB, 5, false}}});
    }
    add("TokenKilled", {.TokenId = 3, .TileId = 6});
    return packet;
}

// Builds a database of 700 tokens, 40 basements, 40 orbs and 450 product entries, with values
// derived from the index so that every run reads the same text. Its written size is not checked,
// only shown in the benchmark's label, so look there after changing a count.
Ldb MakeLdb() {
    Ldb ldb;
    ldb.Hash = "9c4f1e2d7a6b5c3d8e0f1a2b3c4d5e6f";
    for (int i = 0; i < 700; ++i) {
        LdbToken token;
        token.Id = "Token_" + std::to_string(i);
        token.Health = {2, 3, 3, 4, 5, 6};
        token.Arrows = {0b1011, 0b1011, 0b1111, 0b1111, 0b11111, 0b11111};
        token.Walls = {0, 0, 4, 4, 6, 6};
        // The remainders have different periods, so neighbouring tokens differ in several fields:
        // token 23 gets ability 1, camp 3, fame level 3 and rarity 3.
        token.Ability = static_cast<Ability>(i % 22);
        token.Camp = static_cast<Camp>(i % 4);
        token.FameLevel = static_cast<FameLevel>(i % 5);
        token.Rarity = static_cast<Rarity>(i % 4);
        token.Internal = i % 50 == 0;
        ldb.Tokens.push_back(token);
    }
    for (int i = 0; i < 40; ++i) {
        ldb.Basements.push_back({"Basement_" + std::to_string(i), i == 0,
                                 static_cast<FameLevel>(i % 5), static_cast<Rarity>(i % 4), false});
        ldb.Orbs.push_back({"Orb_" + std::to_string(i), i == 0, static_cast<FameLevel>(i % 5),
                            static_cast<Rarity>(i % 4), false});
    }
    LdbConsts& consts = ldb.Consts;
    consts.ShardsToCollectToken = {10, 20, 50, 100};
    consts.ShardsToUpgradeToken = {2, 5, 10, 20};
    consts.FameSteps = {0, 100, 300, 700, 1500};
    consts.ChestSize = {3, 5, 8, 12, 4};
    consts.ChestUnlockEssencePerMinute = 0.25f;
    consts.CoinsToCollectToken = {100, 500, 2000, 10000};
    consts.CoinsToUpgradeToken = {50, 200, 1000, 5000};
    consts.IncompleteTokenId = "Token_1";
    for (int i = 0; i < 150; ++i) {
        LdbProduct product;
        product.Id = "Product_" + std::to_string(i);
        product.ProductId = "Market/Products/Product_" + std::to_string(i % 12);
        product.Price = 10 * (i + 1);
        // Runs from 1 to 3 while ValueCurrency runs from 0 to 2 in step with it, so a product's
        // two currencies always differ.
        product.Currency = static_cast<Currency>(1 + i % 3);
        product.Value = 100 * (i % 9 + 1);
        product.ValueCurrency = static_cast<Currency>(i % 3);
        // Every third product names a token, up to Token_147, which is among the 700 above.
        product.ShardId = i % 3 == 0 ? "Token_" + std::to_string(i) : "";
        // Multiplied after the remainder: product 7 gets 20, and the range is 0 to 40.
        product.BonusPart = i % 5 * 10;
        product.ChestType = static_cast<ChestType>(i % 4);
        product.Available = i % 4;
        // The same product goes into three lists, so each round of this loop adds three entries to
        // the text.
        ldb.EssenceProducts.push_back(product);
        ldb.CoinProducts.push_back(product);
        ldb.ChestProducts.push_back(product);
    }
    return ldb;
}

// The state's text, checked to be about 5 KB.
const std::string& StateText() {
    // Written once, on the first call, and kept until the program ends, so both readers get the
    // same bytes and the returned reference stays valid.
    static const std::string text = Json<NotificationStateChanged>::Write(MakeStateChanged());
    return text;
}

// Reads the state with `read` and parses its history, as the game does.
template <typename Read>
void ReadState(benchmark::State& state, Read read) {
    const std::string& text = StateText();
    // An error set before the timing loop makes the loop run no rounds, so a text of the wrong
    // size gives an error in place of a time.
    if (text.size() < 4800 || text.size() > 5400)
        state.SkipWithError(("the state is not 5 KB but " + std::to_string(text.size())).c_str());
    for (auto _ : state) {
        // A new packet each round, so no round starts with fields or vector memory left by the
        // last one; making and destroying it is part of the measured time.
        NotificationStateChanged packet;
        if (!read(text, packet)) {
            state.SkipWithError("the state does not read back");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        // Parsing the items is timed for both readers alike, so the comparison covers this shared
        // work as well as the reading itself.
        for (const HistoryItem& item : packet.TurnHistory) {
            auto parsed = item.Parse();
            benchmark::DoNotOptimize(parsed);
        }
        // Keeps the compiler from dropping a read whose result nothing else uses.
        benchmark::DoNotOptimize(packet);
    }
    state.SetLabel(std::to_string(text.size()) + " bytes");
    // Gives the report a throughput: bytes of one text times the rounds run.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void ReadStateChanged(benchmark::State& state) {
    ReadState(state, [](const std::string& text, NotificationStateChanged& packet) {
        return Json<NotificationStateChanged>::Read(text, packet).Ok();
    });
}

void ReadStateChangedWithNlohmann(benchmark::State& state) {
    // Before any timing, both readers read the text once and their records are written back and
    // compared as text, so a field read differently shows up if the writer puts it out. On a
    // mismatch ReadState is still called, but its loop runs no rounds.
    NotificationStateChanged ours;
    NotificationStateChanged theirs;
    if (!Json<NotificationStateChanged>::Read(StateText(), ours).Ok() ||
        !NlohmannReader::Read(StateText(), theirs) ||
        Json<NotificationStateChanged>::Write(ours) !=
            Json<NotificationStateChanged>::Write(theirs))
        state.SkipWithError("nlohmann/json does not read the same records");
    ReadState(state, [](const std::string& text, NotificationStateChanged& packet) {
        return NlohmannReader::Read(text, packet);
    });
}

void ReadLdb(benchmark::State& state) {
    // Built and written before the loop, so only reading is timed.
    const std::string text = Json<Ldb>::Write(MakeLdb());
    for (auto _ : state) {
        Ldb ldb;
        if (!Json<Ldb>::Read(text, ldb).Ok()) {
            state.SkipWithError("the database does not read back");
            break;
        }
        benchmark::DoNotOptimize(ldb);
    }
    state.SetLabel(std::to_string(text.size()) + " bytes");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The units match those in the figure names given to the reporter in main: microseconds for the
// state, milliseconds for the database.
BENCHMARK(ReadStateChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadStateChangedWithNlohmann)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadLdb)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    FigureReporter::Initialize(&argc, argv);
    FigureReporter reporter;
    // The first argument is the benchmark's name as registered above, which comes from the
    // function's name, so renaming a function means changing it here too. The figures are set up
    // before the run, since results reach the reporter while the benchmarks run.
    reporter.Add("ReadStateChanged", {"state_5kb_read_us", "us", ""});
    reporter.Add("ReadLdb", {"ldb_200kb_read_ms", "ms", ""});
    reporter.AddRatio("state_read_vs_nlohmann_ratio", "ReadStateChangedWithNlohmann",
                      "ReadStateChanged");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
