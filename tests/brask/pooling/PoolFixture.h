#pragma once

#include "engine/core/Template.h"
#include "tests/engine/core/EngineFixture.h"

// Something on the root of every pooled test object.
class Spark : public engine::Component {};

// A running engine and a template whose instances the pool recycles; it counts
// the instances built, so that a reused instance can be told from a new one.
class PoolFixture : public EngineFixture {
protected:
    int builds = 0;
    engine::Template effect{"Effect", [this](engine::Node& root) {
                                ++builds;
                                root.AddComponent<Spark>();
                            }};
};
