#pragma once

#include <memory>
#include <string>

#include "brask/animation/AnimatedSprite.h"
#include "client/ui/SimpleLootData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

// A picture loaded by resource path through the resources cache and shown on its object's
// animated sprite (all its frames), UI image or sprite renderer. An image stays transparent
// while it has no picture.
class LootSprite : public engine::Component {
public:
    using LootDataPointer = std::shared_ptr<const SimpleLootData>;

    // Scene settings, read on first use: by default the ones on this object.
    void SetAnimatedSprite(brask::AnimatedSprite* sprite) { _animatedSprite = sprite; }
    void SetSpriteRenderer(engine::SpriteRenderer* renderer) { _spriteRenderer = renderer; }
    void SetImage(engine::Image* image) { _image = image; }

    brask::AnimatedSprite* AnimatedSprite();
    engine::SpriteRenderer* SpriteRenderer();
    engine::Image* Image();

    const std::string& ResourcePath() const { return _resourcePath; }
    // Loads the picture at the path, unless it is the path already set; a load that arrives
    // after the path has changed again is dropped.
    void SetResourcePath(std::string path);
    const LootDataPointer& LootData();
    // None clears the picture.
    void SetLootData(LootDataPointer data);
    // Lets go of the picture but keeps its path, so that its memory can go while it is not
    // shown (see ResourcesCache::ForgetUnused); RestorePicture or a new path loads again.
    void ReleasePicture();
    void RestorePicture();

    // Raised with each picture a path delivered, none when it did not load.
    engine::Event<LootDataPointer> DataLoaded;

protected:
    void Awake() override { Initialize(); }

private:
    void Initialize();
    void Load();

    std::string _resourcePath;
    engine::Handle<brask::AnimatedSprite> _animatedSprite;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::Handle<engine::Image> _image;
    bool _initialized = false;
    bool _useAnimated = false;
    bool _useImage = false;
    bool _released = false;
    LootDataPointer _lootData;
};
