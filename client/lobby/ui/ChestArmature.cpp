/*
 * Builds a chest from four part images and two clips whose file names derive from the chest
 * number. Load starts LoadRoutine, which awaits each file in turn and sets _loaded at the end.
 * Play, Stop and IsPlaying go to the animation the routine creates and do nothing, or return
 * false, before it exists.
 */
#include "client/lobby/ui/ChestArmature.h"

#include <array>
#include <string_view>

#include "client/assets/ArtFiles.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Back to front.
constexpr std::array<const char*, 4> Parts{"rays", "base", "glow", "lid"};
// These are both the endings of the file names and the names Play takes.
constexpr std::array<const char*, 2> Clips{"open", "wait"};

}  // namespace

void ChestArmature::Load(int chestNumber) {
    _loaded = false;
    StartRoutine(LoadRoutine(chestNumber));
}

engine::Routine ChestArmature::LoadRoutine(int chestNumber) {
    // For chest 3 this gives "Chest3_", so the lid is read from "art/chests/Chest3_lid" and the
    // opening clip from "art/chests/Chest3_open.anim.json".
    _prefix = "Chest" + std::to_string(chestNumber) + "_";
    engine::AssetStore& store = engine::AssetStore::Current();
    const float unit = engine::AssetStore::PixelsPerUnit;
    // The clips move the parts in world units.
    engine::Node& assembly = GetNode().AddChild("Assembly");
    assembly.AddComponent<engine::RectTransform>();
    assembly.GetTransform().SetLocalScale({unit, unit, 1});
    for (const char* part : Parts) {
        auto request = store.LoadSpriteAsync("art/chests/" + _prefix + part);
        co_await request;
        const auto& sprite = request.Result();
        auto& rect = assembly.AddChild(part).AddComponent<engine::RectTransform>();
        if (sprite) {
            // The picture's size in pixels is brought to the store's scale and then divided by
            // unit, because the assembly's scale multiplies by unit again.
            rect.SetSizeDelta(engine::Vector2(static_cast<float>(sprite->size.x),
                                              static_cast<float>(sprite->size.y)) /
                              store.Scale() / unit);
        }
        rect.GetNode().AddComponent<engine::Image>().SetSprite(sprite);
    }
    auto& animation = assembly.AddComponent<engine::Animation>();
    _animation = &animation;
    for (const char* clipName : Clips) {
        auto request = store.LoadDataAsync("art/chests/" + _prefix + clipName + ".anim.json");
        co_await request;
        engine::AnimationClip clip;
        // A clip that is missing or cannot be read is skipped; Play then returns false for its
        // name, while _loaded still becomes true.
        if (request.Result() && ArtFiles::ReadAnimationClip(*request.Result(), clip).Ok()) {
            clip.name = clipName;
            // The chest waits in an endless loop once it is open.
            clip.loop = std::string_view(clipName) == "wait";
            animation.AddClip(std::move(clip));
        }
    }
    _loaded = true;
}

bool ChestArmature::Play(const std::string& name) {
    // Looks for the clip itself, not at _loaded, so a clip can be played as soon as it has been
    // added.
    if (!_animation || !_animation->GetClip(name)) return false;
    // Current() gives the name with the prefix: after Play("open") on chest 3 it is "Chest3_open".
    _current = _prefix + name;
    return _animation->Play(name);
}

void ChestArmature::Stop() {
    if (_animation) _animation->Stop();
}

bool ChestArmature::IsPlaying() const {
    return _animation && _animation->IsPlaying();
}
