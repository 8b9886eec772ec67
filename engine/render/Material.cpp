/*
 * Builds the standard looks on first use and numbers each material as it is made. The looks are
 * handed out as pointers to const, since all their users share one instance.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace engine {

namespace {

std::shared_ptr<const Material> Make(std::string name, Color tint, float brightness,
                                     bool greyscale) {
    auto material = std::make_shared<Material>(std::move(name));
    material->SetTint(tint);
    material->SetBrightness(brightness);
    material->SetGreyscale(greyscale);
    return material;
}

}  // namespace

Material::Material(std::string name) : _name(std::move(name)) {
    // Atomic, so that materials made on different threads still get different numbers; they start
    // at 1.
    static std::atomic<int> next{1};
    _instanceId = next++;
}

const std::shared_ptr<const Material>& Material::Normal() {
    static const auto normal = Make("Normal", {}, 0, false);
    return normal;
}

const std::shared_ptr<const Material>& Material::Disabled() {
    // Greyed and darkened: a grey of 200 draws as 200 * 0.85 = 170.
    static const auto disabled = Make("Disabled", {0.85f, 0.85f, 0.85f}, 0, true);
    return disabled;
}

const std::shared_ptr<const Material>& Material::Captured() {
    static const auto captured = Make("Captured", {}, 0.15f, false);
    return captured;
}

const std::shared_ptr<const Material>& Material::Targeted() {
    // A channel of 100 draws as 100 + 50 = 150.
    static const auto targeted = Make("Targeted", {}, 0.5f, false);
    return targeted;
}

}  // namespace engine
