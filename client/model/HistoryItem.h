#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "client/model/HistoryItemData.h"
#include "client/model/IHistoryItem.h"
#include "client/net/json/Field.h"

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
