// The JSON code of the battle records that are read or written on their own.

#include "protocol/json/JsonCodec.h"
#include "protocol/model/HistoryItem.h"
#include "protocol/model/State.h"

template class Json<State>;
template class Json<HistoryItem>;
