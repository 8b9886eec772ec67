#pragma once

// The common kind of the typed history items. Each kind lists its fields as a record does,
// so that HistoryItem::Parse fills them by name from the travelling item's values.
class IHistoryItem {
public:
    virtual ~IHistoryItem() = default;
};
