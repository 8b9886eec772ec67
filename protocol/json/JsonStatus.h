#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The outcome of reading JSON text into a record: fine, or what was wrong and where,
// for example "MapState.Tiles[2].Score: expected an integer".
class JsonStatus {
public:
    JsonStatus() = default;
    static JsonStatus Failure(std::string what);

    bool Ok() const { return _failure == nullptr; }
    // Empty when Ok.
    std::string Error() const;

    // The same failure, seen from the object that holds it under `key`.
    JsonStatus Under(std::string_view key) &&;
    // The same failure, seen from the array that holds it at `index`.
    JsonStatus Under(std::size_t index) &&;

private:
    struct Details {
        std::string path;
        std::string what;
    };

    void Prepend(std::string step);

    // Kept behind a pointer so that passing a good status along costs next to nothing.
    std::unique_ptr<Details> _failure;
};
