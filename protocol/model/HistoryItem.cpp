/*
 * Converts a travelling item into the typed struct that its name calls for. Parse looks up T in
 * Kinds and calls that entry's Make, which creates the item and fills each of its listed fields
 * from the HistoryItemData field of the same name. Field names are matched during compilation, so
 * at run time only the kind lookup and the copies remain.
 */
#include "protocol/model/HistoryItem.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/platform/Log.h"
#include "protocol/model/AbilityTriggered.h"
#include "protocol/model/ArrowsRemoved.h"
#include "protocol/model/GameEnded.h"
#include "protocol/model/ManaAdded.h"
#include "protocol/model/ManaRemoved.h"
#include "protocol/model/ScoreChanged.h"
#include "protocol/model/TileCaptured.h"
#include "protocol/model/TokenAttacked.h"
#include "protocol/model/TokenHealthChanged.h"
#include "protocol/model/TokenKilled.h"
#include "protocol/model/TokenMovedToTile.h"
#include "protocol/model/TokenPlaced.h"
#include "protocol/model/TokenRemoved.h"
#include "protocol/model/TurnChanged.h"
#include "protocol/model/TutorialEndOfGameExplanation.h"
#include "protocol/model/TutorialScoresExplanation.h"
#include "protocol/model/TutorialShowUnitDragging.h"
#include "protocol/model/TutorialWelcomeMessage.h"
#include "protocol/model/WallAdded.h"
#include "protocol/model/WallBroken.h"

namespace {

constexpr auto DataFields = HistoryItemData::Fields();

// The index in HistoryItemData's field list of the field with this name.
consteval std::size_t DataFieldIndex(std::string_view name) {
    // Each mismatch adds one and a match stops the fold, so "ArrowMask" gives 2. A name that is
    // not found gives the length of the list, which TakeField rejects at compile time.
    std::size_t index = 0;
    std::apply(
        [&](const auto&... f) { static_cast<void>(((f.Name == name || (++index, false)) || ...)); },
        DataFields);
    return index;
}

// Expects the bit of a single direction: 4 becomes E, while 5, two bits together, becomes Invalid.
void Take(Direction& to, std::int32_t from) {
    to = Direction::FromMask(from);
}
void Take(DirectionMask& to, std::int32_t from) {
    to = DirectionMask(from);
}
// Both sides must have the same type here; a field whose type differs from its HistoryItemData
// counterpart needs its own Take overload.
template <typename V>
void Take(V& to, const V& from) {
    to = from;
}

template <typename Item, std::size_t I>
void TakeField(Item& item, const HistoryItemData& data) {
    static constexpr auto field = std::get<I>(Item::Fields());
    static constexpr std::size_t source = DataFieldIndex(field.Name);
    static_assert(source < std::tuple_size_v<decltype(DataFields)>,
                  "every field of a history item kind is also a field of HistoryItemData");
    Take(item.*field.Pointer, data.*std::get<source>(DataFields).Pointer);
}

template <typename Item, std::size_t... I>
void TakeFields(Item& item, const HistoryItemData& data, std::index_sequence<I...>) {
    (TakeField<Item, I>(item, data), ...);
}

template <typename Item>
std::unique_ptr<IHistoryItem> Make(const HistoryItemData& data) {
    auto item = std::make_unique<Item>();
    // The sequence has one index per field of Item, so the fold in TakeFields visits each field
    // once, in listed order.
    TakeFields(*item, data,
               std::make_index_sequence<std::tuple_size_v<decltype(Item::Fields())>>{});
    return item;
}

struct Kind {
    std::string_view Name;
    std::unique_ptr<IHistoryItem> (*Make)(const HistoryItemData& data);
};

// The names are compared exactly with T, so they must equal the kind names that travel. A new kind
// needs an entry here as well, or Parse returns null for it.
constexpr std::array Kinds{
    Kind{"TokenPlaced", Make<TokenPlaced>},
    Kind{"TokenAttacked", Make<TokenAttacked>},
    Kind{"TokenHealthChanged", Make<TokenHealthChanged>},
    Kind{"TokenKilled", Make<TokenKilled>},
    Kind{"TokenRemoved", Make<TokenRemoved>},
    Kind{"TokenMovedToTile", Make<TokenMovedToTile>},
    Kind{"ArrowsRemoved", Make<ArrowsRemoved>},
    Kind{"AbilityTriggered", Make<AbilityTriggered>},
    Kind{"TileCaptured", Make<TileCaptured>},
    Kind{"ScoreChanged", Make<ScoreChanged>},
    Kind{"ManaAdded", Make<ManaAdded>},
    Kind{"ManaRemoved", Make<ManaRemoved>},
    Kind{"WallAdded", Make<WallAdded>},
    Kind{"WallBroken", Make<WallBroken>},
    Kind{"TurnChanged", Make<TurnChanged>},
    Kind{"GameEnded", Make<GameEnded>},
    Kind{"TutorialWelcomeMessage", Make<TutorialWelcomeMessage>},
    Kind{"TutorialShowUnitDragging", Make<TutorialShowUnitDragging>},
    Kind{"TutorialScoresExplanation", Make<TutorialScoresExplanation>},
    Kind{"TutorialEndOfGameExplanation", Make<TutorialEndOfGameExplanation>},
};

}  // namespace

std::unique_ptr<IHistoryItem> HistoryItem::Parse() const {
    for (const Kind& kind : Kinds) {
        if (kind.Name == T) return kind.Make(D);
    }
    engine::Log::Warning("HistoryItem.Parse / Unknown history item kind: " + T);
    return nullptr;
}
