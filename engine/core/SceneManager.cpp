/*
 * Keeps the registered builders, the loaded scenes and the queues of loads and unloads. Load and
 * Unload only queue a shared operation; ProcessLoads and ProcessUnloads carry it out later and
 * report through that same object, so the caller's SceneOperation sees the progress. The public
 * static calls act on the current Runtime's instance and throw when there is none. The persistent
 * scene is held apart from `_scenes`, so counting, lookup by name and single loads pass it by,
 * while root visits and searches include it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

SceneManager& SceneManager::Instance() {
    return Runtime::Current().Scenes();
}

// Registering a known name replaces its builder and keeps its index: after A, B and A again, A is
// still 0 and B is 1.
void SceneManager::Register(std::string name, BuildFunction build) {
    auto& order = Instance()._buildOrder;
    const auto it = std::find_if(order.begin(), order.end(),
                                 [&](const auto& entry) { return entry.first == name; });
    if (it != order.end()) {
        it->second = std::move(build);
    } else {
        order.emplace_back(std::move(name), std::move(build));
    }
}

// The name is not looked up here; an unknown one only shows as a logged error when its scene is
// due to be built.
SceneOperation SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation::State>();
    op->name = name;
    op->single = mode == LoadSceneMode::Single;
    Instance()._loads.push_back(op);
    return SceneOperation(op);
}

SceneOperation SceneManager::Unload(const Scene& scene) {
    return Instance().QueueUnload(scene.Name());
}

SceneOperation SceneManager::Unload(const std::string& name) {
    return Instance().QueueUnload(name);
}

SceneOperation SceneManager::QueueUnload(std::string name) {
    auto op = std::make_shared<SceneOperation::State>();
    op->name = std::move(name);
    op->unload = true;
    _unloads.push_back(op);
    return SceneOperation(op);
}

Scene* SceneManager::ActiveScene() {
    return Instance()._active.Get();
}

void SceneManager::SetActiveScene(Scene& scene) {
    Instance()._active = &scene;
}

size_t SceneManager::SceneCount() {
    return Instance()._scenes.size();
}

Scene* SceneManager::GetSceneAt(size_t index) {
    return Instance()._scenes.at(index).get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : Instance()._scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& order = Instance()._buildOrder;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i].first == name) return static_cast<int>(i);
    }
    return -1;
}

size_t SceneManager::BuildOrderCount() {
    return Instance()._buildOrder.size();
}

void SceneManager::MakePersistent(Node& root) {
    if (root.Parent()) throw std::invalid_argument("only root nodes can be made persistent");
    Scene& target = Instance().PersistentScene();
    if (root.GetScene() == &target) return;
    if (!root.GetScene())
        throw std::invalid_argument("only nodes of a scene can be made persistent");
    std::unique_ptr<Node> owned = root.DetachFromOwner();
    // AddRoot refuses a node that still has a scene, so this must be cleared before the handover.
    root._scene = nullptr;
    target.AddRoot(std::move(owned));
}

Node& SceneManager::AddPersistentRoot(std::string name) {
    return Instance().PersistentScene().AddRoot(std::move(name));
}

Scene& SceneManager::PersistentScene() {
    // Made on first use and marked loaded while still empty, so nodes added later are not held
    // asleep.
    if (!_persistentScene) {
        _persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        _persistentScene->SetPersistent(true);
        _persistentScene->SetLoaded(true);
    }
    return *_persistentScene;
}

void SceneManager::ForEachRoot(const std::function<void(Node&)>& visitor) const {
    auto visit = [&](const Scene& scene) {
        if (!scene.IsLoaded()) return;
        for (size_t i = 0; i < scene.RootCount(); ++i)
            visitor(*scene.Root(i));
    };
    for (const auto& scene : _scenes)
        visit(*scene);
    if (_persistentScene) visit(*_persistentScene);
}

Node* SceneManager::FindIn(Node& node, const std::function<bool(const Node&)>& match) {
    // An inactive node hides its whole subtree; otherwise a node is tested before its children,
    // depth first.
    if (!node.ActiveInHierarchy()) return nullptr;
    if (match(node)) return &node;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (Node* found = FindIn(*node.Child(i), match)) return found;
    }
    return nullptr;
}

Node* SceneManager::Find(std::string_view name) {
    Node* found = nullptr;
    Instance().ForEachRoot([&](Node& root) {
        if (!found) found = FindIn(root, [&](const Node& n) { return n.Name() == name; });
    });
    return found;
}

Node* SceneManager::FindWithTag(std::string_view tag) {
    Node* found = nullptr;
    Instance().ForEachRoot([&](Node& root) {
        if (!found) found = FindIn(root, [&](const Node& n) { return n.Tag() == tag; });
    });
    return found;
}

void SceneManager::ProcessLoads() {
    // Each pending load advances one stage per frame, in the order asked for.
    std::vector<std::shared_ptr<SceneOperation::State>> loads;
    // Operations put back, and loads asked for by a builder, land in the emptied `_loads` and wait
    // for the next call. A load goes from 0 to 0.5 in its first call and is built in its second.
    loads.swap(_loads);
    for (const auto& op : loads) {
        if (op->stage == 0) {
            op->stage = 1;
            op->progress = 0.5f;
            _loads.push_back(op);
        } else {
            BuildScene(*op);
        }
    }
}

void SceneManager::BuildScene(SceneOperation::State& op) {
    const int buildIndex = BuildIndexOf(op.name);
    op.progress = 1;
    // Set before the index is checked, so a failed load also ends the wait; its scene handle stays
    // empty.
    op.done = true;
    if (buildIndex < 0) {
        Log::Error("Scene \"" + op.name + "\" is not registered");
        return;
    }
    if (op.single) {
        // DestroyScene erases from `_scenes`, so the scenes to replace are gathered first.
        std::vector<Handle<Scene>> replaced;
        for (const auto& scene : _scenes) {
            if (!scene->Persistent()) replaced.emplace_back(scene.get());
        }
        for (auto& scene : replaced) {
            if (scene) DestroyScene(*scene);
        }
    }
    auto owned = std::make_unique<Scene>(op.name, buildIndex);
    Scene& scene = *owned;
    _scenes.push_back(std::move(owned));
    // A copy, since the builder may call Register and so reallocate `_buildOrder` or replace this
    // entry while it runs.
    const BuildFunction build = _buildOrder[buildIndex].second;
    build(scene);
    // Chosen before SetLoaded wakes the nodes, so after a single load parentless nodes made by
    // wake hooks go into the new scene.
    if (op.single || !_active) _active = &scene;
    scene.SetLoaded(true);
    op.scene = &scene;
}

void SceneManager::DestroyScene(Scene& scene) {
    scene.DestroyAll();
    if (_active == &scene) _active = nullptr;
    // This frees the scene, so the reference must not be used afterwards; the oldest scene left
    // then becomes active if none is.
    std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
    if (!_active && !_scenes.empty()) _active = _scenes.front().get();
}

void SceneManager::ProcessUnloads() {
    while (!_unloads.empty()) {
        const auto op = _unloads.front();
        // Taken off first because destroying the scene may queue more unloads, which this loop
        // also handles. A name that is not loaded still completes.
        _unloads.erase(_unloads.begin());
        if (Scene* scene = GetSceneByName(op->name)) DestroyScene(*scene);
        op->progress = 1;
        op->done = true;
    }
}

void SceneManager::UnloadAll() {
    // The last loaded scene goes first, and the persistent one only after all of these.
    while (!_scenes.empty())
        DestroyScene(*_scenes.back());
    if (_persistentScene) {
        _persistentScene->DestroyAll();
        _persistentScene.reset();
    }
}

}  // namespace engine
