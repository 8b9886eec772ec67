/*
 * Builds a failure's path from the inside out: Failure starts with an empty path, and each
 * enclosing object or array puts its own step in front through Under.
 */
#include "protocol/json/JsonStatus.h"

JsonStatus JsonStatus::Failure(std::string what) {
    JsonStatus status;
    status._failure = std::make_unique<Details>(Details{{}, std::move(what)});
    return status;
}

std::string JsonStatus::Error() const {
    if (Ok()) return {};
    return _failure->path.empty() ? _failure->what : _failure->path + ": " + _failure->what;
}

JsonStatus JsonStatus::Under(std::string_view key) && {
    Prepend(std::string(key));
    return std::move(*this);
}

JsonStatus JsonStatus::Under(std::size_t index) && {
    Prepend("[" + std::to_string(index) + "]");
    return std::move(*this);
}

void JsonStatus::Prepend(std::string step) {
    if (Ok()) return;
    std::string& path = _failure->path;
    // An index takes no dot before it: "Score" becomes "[2].Score", then "Tiles[2].Score".
    if (!path.empty() && path.front() != '[') step += '.';
    path.insert(0, step);
}
