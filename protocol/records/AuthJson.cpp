// The JSON code of the records of the sign-in and registration endpoints.

#include "protocol/json/JsonCodec.h"
#include "protocol/records/AuthData.h"
#include "protocol/records/CredentialsData.h"
#include "protocol/records/RegisterData.h"

template class Json<CredentialsData>;
template class Json<AuthData>;
template class Json<RegisterData>;
