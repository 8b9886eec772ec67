#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneOperation.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The scenes: registered by name with the function that builds them (the
// order of registration is the build order), loaded additively or alone, and
// unloaded. A load takes effect over the next two frames: the first reports
// half the progress, the second builds the scene and wakes its nodes. An
// unload takes effect at the end of the frame. Single loads replace every
// loaded scene that is not persistent; nodes made persistent live in a scene
// of their own that nothing unloads.
class SceneManager {
public:
    using BuildFunction = std::function<void(Scene&)>;

    static void Register(std::string name, BuildFunction build);
    static SceneOperation Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static SceneOperation Unload(const Scene& scene);
    static SceneOperation Unload(const std::string& name);

    // Where nodes made with no parent go; the first scene loaded becomes active.
    static Scene* ActiveScene();
    static void SetActiveScene(Scene& scene);
    static size_t SceneCount();
    static Scene* GetSceneAt(size_t index);
    static Scene* GetSceneByName(std::string_view name);
    static int BuildIndexOf(std::string_view name);
    static size_t BuildOrderCount();

    // Moves a root node into the scene of persistent objects.
    static void MakePersistent(Node& root);
    // A new root node in the scene of persistent objects, for the game's long-lived services.
    static Node& AddPersistentRoot(std::string name);

    // The first active node with that name, or with that tag, in any loaded scene.
    static Node* Find(std::string_view name);
    static Node* FindWithTag(std::string_view tag);
    template <typename T>
    static T* FindObjectOfType();

    // Calls the visitor for every root of every loaded scene, persistent ones last.
    void ForEachRoot(const std::function<void(Node&)>& visitor) const;
    // Engine steps of the frame loop.
    void ProcessLoads();
    void ProcessUnloads();
    void UnloadAll();

private:
    static SceneManager& Instance();
    SceneOperation QueueUnload(std::string name);
    void BuildScene(SceneOperation::State& op);
    void DestroyScene(Scene& scene);
    static Node* FindIn(Node& node, const std::function<bool(const Node&)>& match);
    Scene& PersistentScene();

    std::vector<std::pair<std::string, BuildFunction>> _buildOrder;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistentScene;
    Handle<Scene> _active;
    std::vector<std::shared_ptr<SceneOperation::State>> _loads;
    std::vector<std::shared_ptr<SceneOperation::State>> _unloads;
};

template <typename T>
T* SceneManager::FindObjectOfType() {
    T* found = nullptr;
    Instance().ForEachRoot([&](Node& root) {
        if (!found) found = root.GetComponentInChildren<T>();
    });
    return found;
}

}  // namespace engine
