#pragma once

#include <memory>
#include <vector>

#include "client/sound/LevelMusic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "protocol/model/Camp.h"

namespace engine {
class Node;
}

// The battle music: a clip of the battle map's camp, picked at random and looped without a gap
// on the music source of its node, until the end of the battle fades it out.
class FightMusic final : public engine::Component {
public:
    explicit FightMusic(std::vector<LevelMusic> levelMusic);

    // The music source, routed to the music group, and the battle music on the node.
    static FightMusic& AddTo(engine::Node& node, std::vector<LevelMusic> levelMusic);

    // The camp of the battle's map, once the battle knows it; no music plays before.
    void SetCamp(Camp camp);
    // Lowers the music from full volume to silence over a second.
    void FadeOut();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Fade();

    std::vector<LevelMusic> _levelMusic;
    engine::Handle<engine::AudioSource> _audioSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> _music;
    engine::RoutineHandle _fade;
};
