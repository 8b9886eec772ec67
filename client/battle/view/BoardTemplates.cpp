#include "client/battle/view/BoardTemplates.h"

#include "engine/core/Template.h"

namespace {
void Empty(engine::Node&) {}
}  // namespace

const engine::Template& BoardTemplates::Tile() {
    static const engine::Template t("Tile", Empty);
    return t;
}
const engine::Template& BoardTemplates::Wall() {
    static const engine::Template t("Wall", Empty);
    return t;
}
const engine::Template& BoardTemplates::TokenView() {
    static const engine::Template t("Token", Empty);
    return t;
}
const engine::Template& BoardTemplates::DropEffect() {
    static const engine::Template t("Drop Effect", Empty);
    return t;
}
const engine::Template& BoardTemplates::DeathEffect() {
    static const engine::Template t("Death Effect", Empty);
    return t;
}
const engine::Template& BoardTemplates::AbilityEffect() {
    static const engine::Template t("Ability Effect", Empty);
    return t;
}
const engine::Template& BoardTemplates::ScoreEffect() {
    static const engine::Template t("Score Effect", Empty);
    return t;
}
