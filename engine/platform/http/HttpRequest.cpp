/*
 * Hands polling and aborting to the owning CurlMulti; a done request has no owner, so both do
 * nothing.
 */
#include "engine/platform/http/HttpRequest.h"

#include "engine/platform/http/CurlMulti.h"

namespace engine {

HttpRequest::~HttpRequest() {
    Abort();
}

bool HttpRequest::keepWaiting() {
    if (_owner) _owner->Poll();
    return !_done;
}

void HttpRequest::Abort() {
    if (_owner) _owner->Abort(*this);
}

}  // namespace engine
