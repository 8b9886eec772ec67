#pragma once

#include "client/context/ClientContext.h"

// A client context of a test's own, current for as long as the test runs. As the first base of
// a fixture it is made before the engine and goes after it, so every object the engine destroys
// at the end still finds it.
struct FreshClientContext {
    ClientContext context;
};
