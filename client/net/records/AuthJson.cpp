// The JSON code of the records of the sign-in and registration endpoints.

#include "client/net/json/JsonCodec.h"
#include "client/net/records/AuthData.h"
#include "client/net/records/CredentialsData.h"
#include "client/net/records/RegisterData.h"

template class Json<CredentialsData>;
template class Json<AuthData>;
template class Json<RegisterData>;
