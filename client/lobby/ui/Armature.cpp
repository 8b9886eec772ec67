/*
 * Builds an assembly node with one image child per part, then adds the clips to an animation on
 * that node. Load clears the old state and starts LoadRoutine, which awaits the files one after
 * another and shows the assembly at the end. A Play that comes too early is remembered by name,
 * and the routine carries it out when it finishes.
 */
#include "client/lobby/ui/Armature.h"

#include <utility>

#include "client/assets/ArtFiles.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void Armature::Load(std::string partPrefix, std::vector<std::string> parts,
                    std::vector<Clip> clips) {
    _loaded = false;
    _current.clear();
    _playWhenLoaded.clear();
    // The parts and the animation hang on this node, so destroying it removes the former art as a
    // whole.
    if (_assembly) engine::Node::Destroy(*_assembly);
    _animation = nullptr;
    StartRoutine(LoadRoutine(std::move(partPrefix), std::move(parts), std::move(clips)));
}

engine::Routine Armature::LoadRoutine(std::string partPrefix, std::vector<std::string> parts,
                                      std::vector<Clip> clips) {
    engine::AssetStore& store = engine::AssetStore::Current();
    const float unit = engine::AssetStore::PixelsPerUnit;
    engine::Node& assembly = GetNode().AddChild("Assembly");
    _assembly = &assembly;
    assembly.AddComponent<engine::RectTransform>();
    // Clips move the parts in world units; this scale turns one such unit into PixelsPerUnit units
    // of the parent.
    assembly.GetTransform().SetLocalScale({unit, unit, 1});
    // Hidden until the end, so the parts don't appear one by one.
    assembly.SetActive(false);
    for (const std::string& part : parts) {
        auto request = store.LoadSpriteAsync(partPrefix + part);
        co_await request;
        const auto& sprite = request.Result();
        auto& rect = assembly.AddChild(part).AddComponent<engine::RectTransform>();
        if (sprite) {
            // Dividing by unit cancels the assembly's scale. If unit were 100 and Scale() 2, a
            // picture 300 pixels wide would get a width of 1.5 and show as 150 in the parent's
            // units.
            rect.SetSizeDelta(engine::Vector2(static_cast<float>(sprite->size.x),
                                              static_cast<float>(sprite->size.y)) /
                              store.Scale() / unit);
        }
        rect.GetNode().AddComponent<engine::Image>().SetSprite(sprite);
    }
    auto& animation = assembly.AddComponent<engine::Animation>();
    _animation = &animation;
    for (Clip& wanted : clips) {
        auto request = store.LoadDataAsync(wanted.path);
        co_await request;
        engine::AnimationClip clip;
        if (request.Result() && ArtFiles::ReadAnimationClip(*request.Result(), clip).Ok()) {
            clip.name = std::move(wanted.name);
            clip.loop = wanted.loop;
            animation.AddClip(std::move(clip));
        }
    }
    _loaded = true;
    assembly.SetActive(true);
    // _loaded is already true here, so this Play runs the clip instead of storing its name again.
    // Only the last name asked for is kept.
    if (!_playWhenLoaded.empty()) Play(std::exchange(_playWhenLoaded, {}));
}

bool Armature::Play(const std::string& name) {
    if (!_loaded) {
        _playWhenLoaded = name;
        return false;
    }
    if (!_animation || !_animation->GetClip(name)) return false;
    _current = name;
    return _animation->Play(name);
}

void Armature::Stop() {
    if (_animation) _animation->Stop();
}

bool Armature::IsPlaying() const {
    return _animation && _animation->IsPlaying();
}
