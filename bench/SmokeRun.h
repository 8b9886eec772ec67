#pragma once

#include <cstdlib>
#include <string_view>

// A smoke run, asked for by VESTRIK_BENCH_SMOKE=1 in the environment, runs each benchmark one
// short round only: the test command runs every benchmark this way, so that none stops working
// unseen. Its figures mean nothing.
inline bool SmokeRun() {
    const char* value = std::getenv("VESTRIK_BENCH_SMOKE");
    return value && *value && std::string_view(value) != "0";
}
