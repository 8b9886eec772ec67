#pragma once

// The milestones of the tutorial the analytics hear of, by the number they are sent with.
enum class TutorialPhase : int {
    BattleCompleted = -2,
    BattleStarted = -1,
    Skipped = 0,
    Loading = 1,
    UnitDragged1 = 2,
    UnitAccepted1 = 3,
    UnitDragged2 = 4,
    UnitAccepted2 = 5,
    UnitDragged3 = 6,
    UnitAccepted3 = 7,
    UnitDragged4 = 8,
    UnitAccepted4 = 9,
    DeckStarted = 10,
    DeckCompleted = 11,
};
