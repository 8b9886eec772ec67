// The JSON code of the design database, which the device stores on its own.

#include "client/data/Ldb.h"
#include "client/net/json/JsonCodec.h"

template class Json<Ldb>;
