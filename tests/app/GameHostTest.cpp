#include "app/host/GameHost.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/math/Color32.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Storage.h"
#include "engine/platform/http/HttpClient.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/ShownTexts.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using namespace std::chrono_literals;

// The game set up as --headless --virtual-clock would, with its stores in a fresh directory.
class GameHostTest : public ::testing::Test {
protected:
    // Without this, the safe area one test loads from its settings would shift the layout of the
    // tests that follow in the same process.
    ~GameHostTest() override { engine::Screen::SetSafeArea(std::nullopt); }

    GameHost::Options Headless(engine::Vector2Int size = {720, 1280}) const {
        GameHost::Options options;
        options.headless = true;
        options.size = size;
        options.virtualClock = true;
        options.dataDirectory = directory.Path();
        return options;
    }

    TemporaryDirectory directory;
};

// The pixels of a PNG file, read back as ARGB.
class Picture {
public:
    // Converting to one fixed format lets At pick the channels by constant shifts whatever the PNG
    // holds. When loading or converting fails the pointer stays null, so check Loaded before
    // calling the other methods.
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            _pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(_pixels); }
    // The surface has one owner; a copy would free it a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return _pixels != nullptr; }
    int Width() const { return _pixels->w; }
    int Height() const { return _pixels->h; }
    // From the top left.
    engine::Color32 At(int x, int y) const {
        // The pitch is the length of a row in bytes and may include padding, so the row is found
        // in bytes and only then indexed as 32-bit pixels.
        const auto* row = static_cast<const uint8_t*>(_pixels->pixels) + y * _pixels->pitch;
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)};
    }

private:
    SDL_Surface* _pixels = nullptr;
};

}  // namespace

TEST_F(GameHostTest, TheGameOpensOnTheLoadingScreenAtAnySize) {
    for (const engine::Vector2Int size : {engine::Vector2Int{720, 1280}, {1280, 600}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        const std::string path =
            (directory.Path() / ("main-" + std::to_string(size.x) + ".png")).string();
        {
            const ScriptedHttpServer silent([](const ScriptedHttpServer::Request&) {
                return ScriptedHttpServer::Reply{.action = ScriptedHttpServer::Action::Hang};
            });
            GameHost::Options options = Headless(size);
            options.serverUrl = silent.BaseUrl();
            GameHost host(options);
            // Past the fade-in, and until the label shows (its art loads on the workers),
            // against a server that never answers: the game stays on the loading screen.
            host.Run(40);
            ASSERT_TRUE(RealTimeFrames::RunUntil(
                [&] { host.RunFrame(); },
                [] {
                    const engine::Node* canvas = engine::SceneManager::Find("Loading Canvas");
                    const auto* group =
                        canvas ? canvas->GetComponent<engine::CanvasGroup>() : nullptr;
                    return group && group->Alpha() >= 1 && !ShownTexts::All().empty();
                },
                10s));
            host.Run(2);
            ASSERT_TRUE(host.GetRenderer().Screenshot(path));
        }

        const Picture picture(path);
        ASSERT_TRUE(picture.Loaded()) << IMG_GetError();
        ASSERT_EQ(picture.Width(), size.x);
        ASSERT_EQ(picture.Height(), size.y);
        const engine::Color32 corner = picture.At(0, 0);
        EXPECT_EQ(corner.a, 255);
        EXPECT_GT(corner.r + corner.g + corner.b, 0) << "the background was not drawn";

        // The label is the only near-white ink at the bottom of the screen; it is centred.
        int count = 0, left = size.x, right = 0;
        for (int y = size.y / 2; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (picture.At(x, y).Luma() < 200) continue;
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        ASSERT_GT(count, 200) << "no label";
        EXPECT_NEAR((left + right) / 2.0, size.x / 2.0, size.x * 0.05);
    }
}

TEST_F(GameHostTest, TheStoresAndTheSafeAreaComeFromTheDataDirectory) {
    // Written before the host exists, because the host is expected to pick the setting up while it
    // is constructed.
    engine::SettingsStore(directory.Path()).Set(engine::Screen::SafeAreaSetting, "0 40 720 1200");
    {
        GameHost host(Headless());
        EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{0, 40, 720, 1200}));
        EXPECT_EQ(engine::Storage::Settings().Get(engine::Screen::SafeAreaSetting),
                  "0 40 720 1200");
        EXPECT_TRUE(engine::Storage::Credentials().Set("Auth:Password", "secret"));
    }
    // The host is gone by now, so a fresh store can find the password only if it was written to
    // the directory.
    EXPECT_EQ(engine::FileCredentialStore(directory.Path()).Get("Auth:Password"), "secret");
}

TEST_F(GameHostTest, ADataDirectoryThatIsNotThereYetIsMadeForTheOwnerAlone) {
    GameHost::Options options = Headless();
    options.dataDirectory = directory.Path() / "new" / "vestrik";
    {
        GameHost host(options);
        host.Run(3);
        EXPECT_TRUE(engine::Storage::Credentials().Set("Auth:Password", "secret"));
    }
    ASSERT_TRUE(std::filesystem::is_directory(options.dataDirectory));
    EXPECT_EQ(
        std::filesystem::status(options.dataDirectory).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_all);
    EXPECT_EQ(engine::FileCredentialStore(options.dataDirectory).Get("Auth:Password"), "secret");

    // A file in the way is refused before anything starts.
    TemporaryDirectory::WriteBytes(directory.Path() / "file", "not a folder");
    options.dataDirectory = directory.Path() / "file";
    EXPECT_THROW(GameHost{options}, std::runtime_error);
}

TEST_F(GameHostTest, EventsReachTheInputAndAQuitEndsTheRun) {
    GameHost host(Headless());
    host.Run(3);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 200;
    ASSERT_EQ(SDL_PushEvent(&move), 1) << SDL_GetError();
    EXPECT_TRUE(host.RunFrame());
    // SDL counts y down from the top, the input system up from the bottom: 1280 - 200 = 1080.
    EXPECT_EQ(engine::InputSystem::Current().PointerPosition(), (engine::Vector2{100, 1080}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    EXPECT_FALSE(host.RunFrame());
    // Without a count the run lasts until the quit, which has already come.
    host.Run();
    EXPECT_FALSE(host.RunFrame());
}

// On the real clock a still screen waits for the still frame's time, unless something comes
// first: an HTTP answer ends the wait as soon as it is there, headless and in a window (which
// needs a display: the test command gives it a virtual one).
class StillScreenTest : public GameHostTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StillScreenTest, AnHttpAnswerEndsTheWait) {
    using Clock = std::chrono::steady_clock;
    const bool window = GetParam();
    if (window && !std::getenv("DISPLAY")) {
        if (std::getenv("VESTRIK_REQUIRE_DISPLAY")) FAIL() << "a display was required";
        GTEST_SKIP() << "no display";
    }
    ScriptedHttpServer server([](const ScriptedHttpServer::Request&) {
        return ScriptedHttpServer::Reply{200, {}, "answer", 300ms};
    });
    GameHost::Options options = Headless();
    options.headless = !window;
    options.virtualClock = false;
    options.gallery = true;
    options.stillFrameSeconds = 30;
    GameHost host(options);
    engine::HttpClient client;
    std::shared_ptr<engine::HttpRequest> request;
    // Each frame runs with a request in flight, so that no wait lasts the still frame's time.
    int stillFrames = 0;
    const auto deadline = Clock::now() + 60s;
    while (stillFrames < 3 && Clock::now() < deadline) {
        if (!request || !request->keepWaiting()) {
            if (request) EXPECT_EQ(request->Body(), "answer");
            request = client.Post(server.BaseUrl() + "/packet", {}, "", 30);
        }
        const int drawn = host.GetRenderer().FramesDrawn();
        const auto start = Clock::now();
        ASSERT_TRUE(host.RunFrame());
        if (host.GetRenderer().FramesDrawn() != drawn) continue;
        ++stillFrames;
        EXPECT_LT(Clock::now() - start, 10s);
    }
    EXPECT_EQ(stillFrames, 3);
}

INSTANTIATE_TEST_SUITE_P(GameHost, StillScreenTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Window" : "Headless"; });
