#pragma once

// What a tutorial bubble explains; each kind has its own shape and texts.
enum class TutorialMessageType : int {
    Welcome = 0,
    ShowUnitDragging = 1,
    ShowUnitAttack = 2,
    RotateUnitToCaptureBothTiles = 3,
    ShowManaExplanation = 4,
    ScorePointsExplanation1 = 5,
    ScorePointsExplanation2 = 6,
    EndOfGameExplanation = 7,
    ShowSpellDragging = 8,
};
