#include "client/battle/view/ScoreEffect.h"

void ScoreEffect::Initialze(int32_t, const std::string&, engine::Color) {}
