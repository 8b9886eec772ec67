#pragma once

#include <cstdint>

// What the connection does after an authentication answer other than 200: sign in again,
// register instead, or stop.
enum class AuthFailStrategy : int32_t {
    Login = 0,
    Register = 1,
    Shutdown = 2,
};
