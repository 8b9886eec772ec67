// The JSON code of the battle records that are read or written on their own.

#include "client/model/HistoryItem.h"
#include "client/model/State.h"
#include "client/net/json/JsonCodec.h"

template class Json<State>;
template class Json<HistoryItem>;
