/*
 * Picks by a uniformly random index, from one generator seeded on first use and shared by all
 * calls.
 */
#include "client/sound/RandomClip.h"

#include <random>

std::shared_ptr<const engine::AudioClip> RandomClip(
    const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
    static std::mt19937 random{std::random_device{}()};
    return clips[std::uniform_int_distribution<size_t>(0, clips.size() - 1)(random)];
}
