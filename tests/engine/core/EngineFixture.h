#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VirtualClock.h"

// A fresh engine at 60 frames a second on the virtual clock, with one loaded
// scene "Test" to put nodes in.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        engine::SceneManager::Register("Test", [](engine::Scene&) {});
        engine::SceneManager::Load("Test");
        Loop().RunFrames(2);
    }

    engine::FrameLoop& Loop() { return runtime.Loop(); }
    engine::Scene& TestScene() { return *engine::SceneManager::GetSceneByName("Test"); }

    // Declared before the runtime, which outlives nothing it records into.
    std::vector<std::string> journal;
    engine::Runtime runtime{std::make_unique<engine::VirtualClock>(1.0 / 60.0)};
};

// Writes every hook it receives, prefixed with its name, into a shared journal.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

    bool recordUpdates = true;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void FixedUpdate() override {
        if (recordUpdates) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { _journal.push_back(_name + "." + hook); }

    std::vector<std::string>& _journal;
    std::string _name;
};
