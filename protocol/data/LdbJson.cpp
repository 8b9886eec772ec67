// The JSON code of the design database, which the device stores on its own.

#include "protocol/data/Ldb.h"
#include "protocol/json/JsonCodec.h"

template class Json<Ldb>;
