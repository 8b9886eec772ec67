#pragma once

#include <string_view>

namespace engine {

// How an HTTP request failed. An answer with an error status is not a failure: it is a response.
enum class HttpFailure {
    None,
    Aborted,
    TimedOut,
    // The server closed the connection without sending any answer.
    NoData,
    // No connection, name resolution, refused, TLS, a cut-off or oversize answer, a refused URL.
    NetworkError,
};

// The error texts of the first three kinds; a network error carries a text of its own.
inline constexpr std::string_view RequestAbortedText = "Request aborted";
inline constexpr std::string_view RequestTimeoutText = "Request timeout";
inline constexpr std::string_view NoDataText = "Received no data in response";

}  // namespace engine
