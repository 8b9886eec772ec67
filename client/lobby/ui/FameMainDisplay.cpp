/*
 * Turns a fame value into text, stars and a bar fill, then animates the latest change. SetValue
 * updates the fixed parts and calls SpawnStar once per point gained or lost; each star flies in a
 * routine of its own, started on Dummy, that holds only a handle to it. Calling SetValue again
 * with the same delta launches the stars again.
 */
#include "client/lobby/ui/FameMainDisplay.h"

#include <cstdlib>
#include <random>
#include <string>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/data/DataBase.h"
#include "client/scenes/Dummy.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// The bar's fill at the start of level 0 and the share each level takes after it.
constexpr float FillStart = 0.0275f;
// Four level steps span 0.9455 of the bar, 0.236375 each. Level 2 at progress 0.5 fills 2.5 *
// 0.236375 + 0.0275, about 0.618.
constexpr float FillPerLevel = 0.25f * 0.9455f;
// A lost star starts this much higher.
constexpr float LossOffset = 0.6f;
constexpr float StartHeightShare = 0.6f;
// Flight lengths are shares of the spawn area's height, not distances.
constexpr float MinFlight = 0.1f;
constexpr float MaxFlight = 0.4f;
constexpr float MinSeconds = 2;
constexpr float MaxSeconds = 5;

float Random(float from, float to) {
    // One generator, seeded on first use, serves all calls; reseeding on each call would be
    // needless work.
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<float>(from, to)(random);
}

// Moves the star from a to b and fades it out; a star gone meanwhile is left alone.
engine::Routine Fly(engine::Handle<engine::Node> star, engine::Vector3 a, engine::Vector3 b,
                    float seconds) {
    co_await brask::Tweener(
        seconds,
        [star, a, b](float p) {
            if (!star) return;
            star->GetTransform().SetLocalPosition(engine::Vector3::Lerp(a, b, p));
            if (auto* group = star->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1 - p);
        },
        brask::Easing::CircEaseIn);
}

}  // namespace

void FameMainDisplay::SetParts(const Parts& parts) {
    _parts = parts;
}

void FameMainDisplay::SetValue(int value, float progress, int level, int delta) {
    if (_parts.value) _parts.value->SetText(std::to_string(value));
    for (size_t i = 0; i < _parts.stars.size(); ++i) {
        // Star 0 is already lit at level 0, so level 2 lights three stars.
        if (_parts.stars[i]) _parts.stars[i]->SetActive(level >= static_cast<int>(i));
    }
    const float fill = (static_cast<float>(level) + progress) * FillPerLevel + FillStart;
    if (_parts.bar) _parts.bar->SetFillAmount(fill);
    if (_parts.image) _parts.image->SetFillAmount(fill);
    for (int i = 0; i < std::abs(delta); ++i)
        SpawnStar(delta > 0);
    // A design database with fewer fame steps than texts leaves the rest as they are.
    const auto& steps = DataBase::Ldb().Consts.FameSteps;
    for (size_t i = 0; i < _parts.fameLevelValues.size() && i < steps.size(); ++i) {
        if (_parts.fameLevelValues[i]) _parts.fameLevelValues[i]->SetText(std::to_string(steps[i]));
    }
}

// Gained stars rise and lost ones sink. Both start at a random spot in the lowest 60% of the area,
// but LossOffset, a fixed distance not scaled by height, lifts the lost ones to give them room to
// fall.
void FameMainDisplay::SpawnStar(bool gain) {
    const engine::Template* star = gain ? _parts.addStarTemplate : _parts.removeStarTemplate;
    if (!star || !_parts.starsSpawnArea) return;
    const float width = _parts.starsSpawnArea->Width();
    const float height = _parts.starsSpawnArea->Height();
    const float offset = gain ? 0 : LossOffset;
    const engine::Vector3 a{width * Random(0, 1),
                            offset + height * Random(0, 1) * StartHeightShare};
    const float direction = gain ? 1 : -1;
    const engine::Vector3 b =
        a + engine::Vector3{0, direction * height * Random(MinFlight, MaxFlight)};
    engine::Node& node = star->Instantiate(&_parts.starsSpawnArea->GetNode());
    node.GetTransform().SetLocalPosition(a);
    Dummy::Instance().StartRoutine(Fly(&node, a, b, Random(MinSeconds, MaxSeconds)));
}
