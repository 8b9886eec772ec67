/*
 * Picks one output on first use, then sends each picture to it. A path goes through the cache,
 * whose answer comes back to a callback that checks it is still wanted before SetLootData shows
 * it. Releasing clears the picture through the same SetLootData.
 */
#include "client/ui/LootSprite.h"

#include <utility>

#include "client/assets/ResourcesCache.h"
#include "client/ui/SimpleLootDataLoader.h"

namespace {

constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color Clear{1, 1, 1, 0};

}  // namespace

void LootSprite::Initialize() {
    if (_initialized) return;
    _initialized = true;
    if (!_animatedSprite) _animatedSprite = GetComponent<brask::AnimatedSprite>();
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!_image) _image = GetComponent<engine::Image>();
    // The choice is made once, here: an animated sprite wins over an image, and an image over a
    // sprite renderer.
    _useAnimated = static_cast<bool>(_animatedSprite);
    _useImage = static_cast<bool>(_image);
    if (_useImage && !_image->Sprite()) _image->SetColor(Clear);
}

brask::AnimatedSprite* LootSprite::AnimatedSprite() {
    Initialize();
    return _animatedSprite.Get();
}

engine::SpriteRenderer* LootSprite::SpriteRenderer() {
    Initialize();
    return _spriteRenderer.Get();
}

engine::Image* LootSprite::Image() {
    Initialize();
    return _image.Get();
}

void LootSprite::SetResourcePath(std::string path) {
    Initialize();
    // After a release the same path has to load again, so an equal path alone is no reason to
    // stop.
    if (path == _resourcePath && !_released) return;
    _resourcePath = std::move(path);
    Load();
}

void LootSprite::ReleasePicture() {
    if (_released) return;
    _released = true;
    SetLootData(nullptr);
}

void LootSprite::RestorePicture() {
    if (_released) Load();
}

void LootSprite::Load() {
    // Must be cleared before the request, because the callback drops its data while the flag is
    // set.
    _released = false;
    ResourcesCache::Instance().ContinueWithResource<SimpleLootData>(
        _resourcePath,
        [self = engine::Handle<LootSprite>(this), path = _resourcePath](LootDataPointer data) {
            // If path A is followed by B before A arrives, A no longer matches and is dropped.
            if (!self || self->_released || self->_resourcePath != path) return;
            self->SetLootData(data);
            self->DataLoaded.Invoke(std::move(data));
        });
}

const LootSprite::LootDataPointer& LootSprite::LootData() {
    Initialize();
    return _lootData;
}

void LootSprite::SetLootData(LootDataPointer data) {
    Initialize();
    // The same picture again must not rewind a running animation.
    if (data == _lootData) return;
    _lootData = std::move(data);
    const std::shared_ptr<const engine::Sprite> first =
        _lootData && !_lootData->Icon.empty() ? _lootData->Icon.front() : nullptr;
    if (_useAnimated) {
        if (_animatedSprite) {
            _animatedSprite->SetFrames(_lootData ? _lootData->Icon
                                                 : brask::AnimatedSprite::SpriteList{});
            _animatedSprite->Rewind();
        }
    } else if (_useImage) {
        if (_image) _image->SetSprite(first);
    } else if (_spriteRenderer) {
        _spriteRenderer->SetSprite(first);
    }
    // An animated sprite may draw on the image too: it shows exactly when there is a picture.
    if (_useImage && _image) _image->SetColor(_lootData ? White : Clear);
}
