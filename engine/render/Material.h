#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Color.h"

namespace engine {

class Texture;

// A look shared by renderers: normal, disabled, captured, targeted. SDL's renderer has no
// shaders, so a look is a colour transform done at draw time: a tint multiplied into the
// vertex colours; a brightening, drawn as a second additive pass of the same geometry (the
// picture added onto itself, scaled by the brightness); and greyscale, drawn from a grey copy
// of the texture (luma, alpha kept) that each texture makes once, the first time it is drawn
// grey, and then tinted. A renderer without a material draws the normal look.
class Material {
public:
    explicit Material(std::string name);

    // The game's standard looks, one shared instance each.
    static const std::shared_ptr<const Material>& Normal();
    static const std::shared_ptr<const Material>& Disabled();
    // Brightened a little, so the owner's tint reads strong.
    static const std::shared_ptr<const Material>& Captured();
    // Brightened a lot, for a highlighted target.
    static const std::shared_ptr<const Material>& Targeted();

    // Unique among the materials of the run.
    int InstanceId() const { return _instanceId; }
    const std::string& Name() const { return _name; }
    engine::Color Tint() const { return _tint; }
    void SetTint(engine::Color tint) { _tint = tint; }
    // 0 adds nothing; 1 doubles the picture's colour.
    float Brightness() const { return _brightness; }
    void SetBrightness(float brightness) { _brightness = brightness; }
    bool Greyscale() const { return _greyscale; }
    void SetGreyscale(bool greyscale) { _greyscale = greyscale; }
    // What meshes are drawn from; sprites bring their own texture.
    const std::shared_ptr<Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { _mainTexture = std::move(texture); }

private:
    int _instanceId;
    std::string _name;
    engine::Color _tint;
    float _brightness = 0;
    bool _greyscale = false;
    std::shared_ptr<Texture> _mainTexture;
};

}  // namespace engine
