// A new player's first start, the game and its server in one process over loopback HTTP,
// headless on the virtual clock: the whole battle tutorial played through the pointer by
// what the screen shows, to the lobby with the tutorial chest; and the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/host/GameHost.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/visualizers/tutorial/TutorialMessage.h"
#include "client/data/DataBase.h"
#include "client/scenes/LoadingScene.h"
#include "client/services/analytics/TutorialHelper.h"
#include "client/ui/Localized.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using namespace std::chrono_literals;

// True while a scene of that name is known to the scene manager. A scene that is still fading out
// counts as loaded, so callers that need it gone must test for that themselves.
bool Loaded(const char* scene) {
    return engine::SceneManager::GetSceneByName(scene) != nullptr;
}

// The lobby scene alone is not enough: the main scene must be gone and no loading screen may be
// counted as showing. The Loading scene itself may still be there for its fade, so a test that
// clicks in the lobby also waits for it to go.
bool InLobby() {
    return Loaded("Lobby") && !Loaded("Main") && LoadingScene::Showing() == 0;
}

// Projects through the main camera and drops the depth. With no main camera the world coordinates
// pass through unchanged.
engine::Vector2 ScreenOfWorld(engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

// Corners 0 and 2 are opposite, so their midpoint is the centre even when the rect is rotated. A
// canvas without an event camera has its corners taken as screen coordinates already; otherwise
// the centre is projected through that camera.
engine::Vector2 ScreenOfRect(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const auto* canvas = rect.GetNode().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(centre) : centre;
    return {screen.x, screen.y};
}

// Depth is left out on purpose of the measure: two tokens at the same x and y are at distance 0
// whatever their z.
float Distance2D(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Collects root by root, and gives an empty list when the scene is not loaded. The pointers are
// borrowed from the scene, so they are looked up again each frame and not kept across a scene
// change.
template <typename T>
std::vector<T*> InScene(const char* sceneName) {
    std::vector<T*> found;
    engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    for (size_t r = 0; scene && r < scene->RootCount(); ++r) {
        for (T* component : scene->Root(r)->GetComponentsInChildren<T>())
            found.push_back(component);
    }
    return found;
}

// Plays the tutorial as a new player would, one frame at a time, acting only on what the
// screen offers: it closes a panel by its close button once the panel is fully shown, watches
// the see-through copy carrying the pointing hand until it has shown where it goes, drags the
// token it stands over there, presses whichever button of the rotate control pulses, and
// presses the end screen's button.
class TutorialPlayer {
public:
    // Called once per frame the game has run; may run more frames itself for a drag.
    void Act(GameHost& host) {
        // Counts calls of Act, not engine frames: the frames a drag runs by itself are not
        // included, so the waits below are measured in calls. Each step returns true when it has
        // used up the call, even by waiting, which keeps the later steps from pressing something
        // underneath.
        ++_frame;
        if (CloseOpenPanel()) return;
        if (FollowDemonstration(host)) return;
        if (PressPulsingButton()) return;
        PressEndScreenButton();
    }

    // The first moment each lesson was on the screen, by name, for the screenshots.
    std::function<void(const std::string&)> OnLesson;
    int Drags() const { return _drags; }
    // Counts the clicks on Apply, whether or not it was pulsing at the time.
    int Confirms() const { return _confirms; }
    int Rotations() const { return _rotations; }
    const std::set<TutorialMessageType>& PanelsClosed() const { return _closed; }

private:
    // Made anew for each use, so the input goes to the current input system even after one host
    // has been replaced by another.
    static engine::SyntheticInput Pointer() {
        return engine::SyntheticInput(engine::InputSystem::Current());
    }

    // The name is remembered even when no callback is set, so a callback added later does not hear
    // of lessons already seen.
    void Lesson(const std::string& name) {
        if (_lessons.insert(name).second && OnLesson) OnLesson(name);
    }

    bool CloseOpenPanel() {
        // The loading screen still fades out over the battle's first panel.
        if (Loaded("Loading")) return true;
        // A panel still fading in is passed over rather than waited for, so the steps after this
        // one may act meanwhile.
        for (TutorialMessage* message : InScene<TutorialMessage>("Game")) {
            engine::Node* close = message->CloseButton();
            if (!close || !close->ActiveInHierarchy() || !message->IsShown() ||
                message->Alpha() < 0.999f)
                continue;
            // Reported before the wait and the click, while the panel is fully opaque, so a
            // screenshot taken in the callback shows it whole.
            Lesson(PanelName(message->Type()));
            if (_frame < _nextPress) return true;
            Pointer().Click(ScreenOfRect(*close->GetComponent<engine::RectTransform>()));
            _closed.insert(message->Type());
            // Keeps the next press 30 calls away. A panel that is still up during that time holds
            // the player at the check above instead of being clicked twice.
            _nextPress = _frame + 30;
            return true;
        }
        return false;
    }

    // These names become part of the screenshot file names that the first test looks for, so both
    // must change together. Types without a case share one name, and only the first of them is
    // reported.
    static std::string PanelName(TutorialMessageType type) {
        switch (type) {
            case TutorialMessageType::Welcome:
                return "welcome";
            case TutorialMessageType::ShowManaExplanation:
                return "mana";
            case TutorialMessageType::ScorePointsExplanation1:
                return "scores";
            case TutorialMessageType::ScorePointsExplanation2:
                return "scores-counter";
            case TutorialMessageType::EndOfGameExplanation:
                return "end-of-game";
            default:
                return "panel";
        }
    }

    // The copy carries the pointing hand; it glides from over the token to the tile, then
    // starts again from the token.
    static GameTokenView* Demonstration() {
        // The first token with an active hand is taken; a hidden hand does not count.
        for (GameTokenView* token : InScene<GameTokenView>("Game")) {
            engine::Node* hand = token->GetNode().FindChild("TutorialPointer");
            if (hand && hand->ActiveInHierarchy()) return token;
        }
        return nullptr;
    }

    // Learns the tile from the movement alone. The target is the farthest point seen from the
    // start: if the copy glides 6 units, the target follows it out to 6, nothing happens while it
    // rests there, and once it is back within 3 of the start the real token is dragged to the
    // target.
    bool FollowDemonstration(GameHost& host) {
        GameTokenView* copy = Demonstration();
        if (!copy) {
            _copy = nullptr;
            return false;
        }
        const engine::Vector3 at = copy->GetTransform().Position();
        // A different copy means a new demonstration, so the measuring starts again from where
        // that copy is now.
        if (_copy != copy) {
            _copy = copy;
            _start = at;
            _target = at;
        }
        // The distance reached before this call, so the lesson below is reported on the call in
        // which the glide first passes 1 unit.
        const float far = Distance2D(_target, _start);
        if (Distance2D(at, _start) > far) {
            _target = at;
            if (Distance2D(at, _start) > 1 && far <= 1)
                Lesson("drag-" + std::to_string(_drags + 1));
            return true;
        }
        // Back at the start: the glide has shown its tile.
        if (far < 1 || Distance2D(at, _start) > far / 2) return true;
        // With no token to drag yet, the target is kept and the search is made again on the next
        // call.
        GameTokenView* token = TokenUnder(_start);
        if (!token) return true;
        Drag(host, *token, _target);
        ++_drags;
        // Forgets the copy so that the next demonstration is measured afresh, even if it is
        // carried by the same object.
        _copy = nullptr;
        _nextPress = _frame + 30;
        return true;
    }

    // The local player's token in the hand the copy started over.
    static GameTokenView* TokenUnder(engine::Vector3 start) {
        // Only tokens of the local player that have no tile yet and have a move are candidates.
        // There is no limit on the distance: the nearest one is taken however far it is, and null
        // comes back when none qualifies or the player's data is not there.
        const Udb* udb = DataBase::Udb();
        GameTokenView* nearest = nullptr;
        for (GameTokenView* token : InScene<GameTokenView>("Game")) {
            if (!udb || token->PlayerId != udb->PlayerId || token->Tile || !token->Move()) continue;
            if (!nearest || Distance2D(token->GetTransform().Position(), start) <
                                Distance2D(nearest->GetTransform().Position(), start))
                nearest = token;
        }
        return nearest;
    }

    // Takes ten frames: one for the press, eight for the moves, one for the release. Both ends are
    // worked out before the first frame, so the token is not touched again once frames run and may
    // be replaced by the drop.
    static void Drag(GameHost& host, GameTokenView& token, engine::Vector3 to) {
        const engine::Vector2 from =
            ScreenOfWorld(token.GetTransform().Position() + engine::Vector3(0, 0.2f, 0));
        const engine::Vector2 target = ScreenOfWorld(to);
        Pointer().Press(from);
        host.RunFrame();
        constexpr int Steps = 8;
        // Counting from 1 to 8 makes the last move land exactly on the target. From x 100 to 500
        // the pointer passes 150, 200 and so on; the cast keeps the fraction from being cut to
        // zero.
        for (int i = 1; i <= Steps; ++i) {
            Pointer().Move(from + (target - from) * (static_cast<float>(i) / Steps));
            host.RunFrame();
        }
        Pointer().Release(target);
        host.RunFrame();
    }

    // Whether the button has grown or shrunk against its control over the last frames: the
    // pulse.
    bool Pulses(engine::Node& control, engine::Node* button) {
        // Dividing by the control's scale leaves only the button's own change. The last four
        // samples are kept because a pulse passes through its normal size: 1.00, 1.05, 1.00, 1.00
        // still counts as pulsing, while four values within 0.01 of 1 do not.
        if (!button || !button->ActiveInHierarchy()) return false;
        auto& samples = _scales[button->Name()];
        samples.push_back(button->GetTransform().LossyScale().x /
                          control.GetTransform().LossyScale().x);
        if (samples.size() > 4) samples.erase(samples.begin());
        return std::any_of(samples.begin(), samples.end(),
                           [](float s) { return std::fabs(s - 1) > 0.01f; });
    }

    bool PressPulsingButton() {
        engine::Node* control = engine::SceneManager::Find("RotateTokenUI");
        if (!control) {
            // The next time the control appears it must not be judged by samples of the last time.
            _scales.clear();
            _shownSince = -1;
            return false;
        }
        if (_shownSince < 0) _shownSince = _frame;
        engine::Node* apply = control->FindInChildren("Apply");
        engine::Node* cw = control->FindInChildren("Cw");
        // Both buttons are sampled before any return below, so that their histories keep growing
        // during the waits.
        const bool turn = Pulses(*control, cw);
        const bool confirm = Pulses(*control, apply);
        if (turn && !_rotationShown) {
            _rotationShown = true;
            // Holds the first turn back at least 40 calls. If the pulse is first seen at call 100
            // with no later wait set, the lesson is reported at 139 and the press comes at 140.
            _nextPress = std::max(_nextPress, _frame + 40);
        }
        if (_rotationShown && _frame == _nextPress - 1) Lesson("rotation");
        if (_frame < _nextPress || _frame - _shownSince < 10) return true;
        // Turning goes first. When the turn button does not pulse, Apply is pressed, even if it
        // does not pulse either.
        engine::Node* press = turn ? cw : apply;
        if (!press) return true;
        Pointer().Click(ScreenOfWorld(press->GetTransform().Position()));
        (turn ? _rotations : _confirms)++;
        // A press without a pulse is followed by a longer wait, 60 calls instead of 20; the
        // maximum on the next line keeps the longer one.
        if (!turn && !confirm) _nextPress = _frame + 60;
        _nextPress = std::max(_nextPress, _frame + 20);
        return true;
    }

    // Reached only when no panel, demonstration or rotate control has claimed the call. The wait
    // of 60 calls leaves time for the screen to go before it would be pressed again.
    void PressEndScreenButton() {
        engine::Node* ok = engine::SceneManager::Find("OkButton");
        if (!ok || _frame < _nextPress) return;
        Lesson("end-screen");
        Pointer().Click(ScreenOfRect(*ok->GetComponent<engine::RectTransform>()));
        _nextPress = _frame + 60;
    }

    int _frame = 0;
    // The earliest call at which a button may be pressed again, shared by the panels, the rotate
    // control and the end screen. A drag sets it but does not wait for it.
    int _nextPress = 0;
    int _shownSince = -1;
    int _drags = 0;
    int _confirms = 0;
    int _rotations = 0;
    bool _rotationShown = false;
    // Only compared with the current copy and never dereferenced, so it may outlast the token it
    // pointed to. The start and target below have a meaning only while it is set.
    GameTokenView* _copy = nullptr;
    engine::Vector3 _start;
    engine::Vector3 _target;
    // Recent scale ratios by button name, oldest first.
    std::map<std::string, std::vector<float>> _scales;
    std::set<std::string> _lessons;
    std::set<TutorialMessageType> _closed;
};

// The host is declared after the directory, so it is destroyed first and the game is closed before
// its data folder goes.
class TutorialTest : public ::testing::Test {
protected:
    // Each call gives the same data folder, so a second host made from it within a test continues
    // with the same account. The bot's thinking delay is taken out to shorten the battle.
    GameHost::Options NewPlayer(const std::string& language = {}) const {
        GameHost::Options options;
        options.headless = true;
        options.virtualClock = true;
        options.dataDirectory = directory.Path();
        options.language = language;
        options.localGame.Battles.BotThinkDelay = 0ms;
        return options;
    }

    // Plays until done holds, for at most that much real time.
    bool Play(const std::function<bool()>& done, std::chrono::seconds limit = 300s) {
        // The limit is in real time because the game's own clock is virtual. The condition is
        // tested after each frame and before the player acts, so nothing is pressed once it holds;
        // frames run inside a drag are not tested one by one.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            host->RunFrame();
            if (done()) return true;
            if (Loaded("Game")) player.Act(*host);
        }
        return false;
    }

    // The node must have a RectTransform, which is used without a check.
    static void ClickRect(engine::Node& node) {
        engine::SyntheticInput(engine::InputSystem::Current())
            .Click(ScreenOfRect(*node.GetComponent<engine::RectTransform>()));
    }

    // Writes the frame just drawn into docs/screens/<name>.png.
    void Screenshot(const std::string& name) {
        const std::filesystem::path docs = VESTRIK_SCREENS_DOCS;
        std::filesystem::create_directories(docs);
        const std::filesystem::path file = docs / (name + ".png");
        // A failed assertion here leaves only this method, not the test. The name is then not
        // recorded, so the list holds just the screenshots that were written.
        ASSERT_TRUE(host->GetRenderer().Screenshot(file.string())) << file;
        screenshots.push_back(name);
    }

    TemporaryDirectory directory;
    std::unique_ptr<GameHost> host;
    TutorialPlayer player;
    std::vector<std::string> screenshots;
};

}  // namespace

TEST_F(TutorialTest,
       ANewPlayerPlaysTheTutorialThroughToTheLobbyWithItsChestAndNextTimeGoesStraightThere) {
    // Called from within the player's turn, right after a frame has run, so the picture shows the
    // state the player is reacting to.
    player.OnLesson = [this](const std::string& lesson) {
        Screenshot("tutorial-" + lesson + "-en");
    };
    host = std::make_unique<GameHost>(NewPlayer());
    const bool reached = Play(InLobby);
    // Shows where the player stopped, since a timeout alone does not tell.
    if (!reached) Screenshot("tutorial-stuck");
    ASSERT_TRUE(reached) << "drags " << player.Drags() << ", confirms " << player.Confirms();

    EXPECT_EQ(player.Drags(), 4);
    EXPECT_GE(player.Rotations(), 3) << "east once, south and west twice";
    // The mana panel is not among these; that it appeared is checked through its screenshot below.
    for (TutorialMessageType panel :
         {TutorialMessageType::Welcome, TutorialMessageType::ScorePointsExplanation1,
          TutorialMessageType::ScorePointsExplanation2, TutorialMessageType::EndOfGameExplanation})
        EXPECT_TRUE(player.PanelsClosed().count(panel)) << static_cast<int>(panel);
    // Every lesson's drop and confirmation reached the analytics, and the loading before them.
    for (int phase = static_cast<int>(TutorialPhase::Loading);
         phase <= static_cast<int>(TutorialPhase::UnitAccepted4); ++phase)
        EXPECT_TRUE(TutorialHelper::Reported(static_cast<TutorialPhase>(phase))) << phase;
    // Belongs to the running game, so it is not read after the host is closed below.
    const Udb& udb = *DataBase::Udb();
    EXPECT_EQ(udb.OnboardingProgress(), OnboardingProgress::BattleTutorialCompleted);
    EXPECT_TRUE(std::any_of(udb.Chests().begin(), udb.Chests().end(), [](const Chest& chest) {
        return chest.ChestType == ChestType::Tutorial;
    })) << "no tutorial chest in a slot";
    for (const char* lesson : {"tutorial-welcome-en", "tutorial-drag-1-en", "tutorial-drag-2-en",
                               "tutorial-drag-3-en", "tutorial-drag-4-en", "tutorial-rotation-en",
                               "tutorial-scores-en", "tutorial-mana-en", "tutorial-end-of-game-en"})
        EXPECT_NE(std::find(screenshots.begin(), screenshots.end(), lesson), screenshots.end())
            << lesson;

    // Closed first because assigning directly would build the new host while the old one was still
    // running on the same folder.
    host.reset();
    host = std::make_unique<GameHost>(NewPlayer());
    bool battle = false;
    ASSERT_TRUE(Play(
        [&] {
            // Remembers a battle seen on any frame, as its scenes would be gone again by the time
            // the lobby is up.
            battle = battle || Loaded("Game") || Loaded("GameLoading");
            return InLobby();
        },
        30s));
    EXPECT_FALSE(battle) << "the second start went through a battle";
}

// The welcome and the rotation lesson in the other two languages, for the screenshots.
TEST_F(TutorialTest, TheWelcomeAndTheRotationLessonInRussianAndThai) {
    for (const auto& [language, code] : {std::pair{"Russian", "ru"}, std::pair{"Thai", "th"}}) {
        SCOPED_TRACE(language);
        // A fresh folder for each language, so each run is a first start with the tutorial ahead
        // of it.
        const TemporaryDirectory data;
        // A new player has an empty list of lessons; with the old one the second language would
        // report neither lesson again.
        player = TutorialPlayer();
        screenshots.clear();
        // The code is copied into the callback, which the player keeps beyond this turn of the
        // loop.
        player.OnLesson = [this, code = std::string(code)](const std::string& lesson) {
            if (lesson == "welcome" || lesson == "rotation")
                Screenshot("tutorial-" + lesson + "-" + code);
        };
        GameHost::Options options = NewPlayer(language);
        options.dataDirectory = data.Path();
        host = std::make_unique<GameHost>(options);
        // Stops once both pictures are written, without playing the rest. A failure does not end
        // the test, so the host is still closed and the other language still runs.
        EXPECT_TRUE(Play([&] { return screenshots.size() == 2; }));
        // The host outlives the loop body, so it is closed here, before the folder it works on is
        // removed.
        host.reset();
    }
}

TEST_F(TutorialTest, TheOptionsTutorialButtonPlaysTheTutorialAgain) {
    GameHost::Options options = NewPlayer();
    options.localGame.TutorialCompleted = true;
    host = std::make_unique<GameHost>(options);
    // Waits for the fade as well, so the loading screen no longer lies over the lobby when the
    // button is clicked.
    ASSERT_TRUE(Play([] { return InLobby() && !Loaded("Loading"); }));
    engine::Node* settings = engine::SceneManager::Find("Options");
    ASSERT_TRUE(settings);
    ClickRect(*settings);
    engine::Node* button = nullptr;
    // The condition also stores the node it finds, for the click after the wait.
    ASSERT_TRUE(
        Play([&] { return (button = engine::SceneManager::Find("Bar Button")) != nullptr; }));
    host->Run(30);
    ClickRect(*button);
    // The tutorial battle, its welcome closed and its first lesson shown.
    ASSERT_TRUE(Play([&] { return player.Drags() == 1; }));
    EXPECT_TRUE(player.PanelsClosed().count(TutorialMessageType::Welcome));
    ASSERT_TRUE(Game::Instance());
    EXPECT_TRUE(Game::Instance()->IsTutorial());
}
