#pragma once

#include "client/assets/SoundKey.h"
#include "client/context/ClientContext.h"
#include "engine/core/Event.h"

// The battle's sounds: each is played through the sound controller and told to whoever
// listens (a test, a subtitle), in the order the playback asks for them.
class BattleSound {
public:
    static void Play(SoundKey key, float delay = 0);
    static engine::Event<SoundKey>& Played() { return ClientContext::Get<Listeners>().played; }

private:
    struct Listeners {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        engine::Event<SoundKey> played;
    };
};
