#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/HistoryItemData.h"
#include "protocol/model/IHistoryItem.h"

// One step of a battle's history as it travels: the name of its kind and its values. Parse
// turns it into the typed item that playback works with.
struct HistoryItem {
    std::string T;
    HistoryItemData D;

    // Null, with a warning in the log, when T names no kind; playback skips such an item.
    std::unique_ptr<IHistoryItem> Parse() const;

    static constexpr auto Fields() {
        return std::tuple{Field{"T", &HistoryItem::T}, Field{"D", &HistoryItem::D}};
    }
};
