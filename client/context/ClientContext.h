#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

// Everything the game keeps while it runs, in one object: the databases, the connection's
// state, the change monitor's events, the screens' counters and the handles of the persistent
// objects. The app owns one and makes it current, and each test makes its own; the static
// facades the game talks to (DataBase, LPClient, UdbMonitor, ...) keep their state in parts of
// the current context, each part made on first use. A clean restart makes the parts of the
// signed-in session anew.
class ClientContext {
public:
    // How long a part lives: as long as its context, or until the next clean restart.
    enum class Lifetime { Context, Session };

    // Becomes the current context until it goes away.
    ClientContext();
    // The parts go in the reverse order of their making; the context that was current before
    // this one is current again.
    ~ClientContext();
    ClientContext(const ClientContext&) = delete;
    ClientContext& operator=(const ClientContext&) = delete;

    // The current context; when none was made, one for the whole process, made on first use.
    static ClientContext& Current();

    // The current context's part of type T, made on first use. T says how long it lives with
    // `static constexpr ClientContext::Lifetime Lives`.
    template <class T>
    static T& Get() {
        return Current().Part<T>();
    }

    template <class T>
    T& Part() {
        std::vector<IPart*>& parts = T::Lives == Lifetime::Session ? _session : _context;
        const std::size_t index = Index<T>();
        if (index >= parts.size()) parts.resize(index + 1, nullptr);
        if (!parts[index]) {
            auto part = std::make_unique<PartOf<T>>();
            parts[index] = part.get();
            _made.push_back(std::move(part));
        }
        return static_cast<PartOf<T>*>(parts[index])->value;
    }

    // The current context's handle of the one object of class T (a persistent singleton's).
    template <class T>
    static engine::Handle<T>& Instance() {
        return Get<InstanceOf<T>>().handle;
    }

    // The one object of class T, made on first use on a persistent object of its own, `name`.
    template <class T>
    static T& Singleton(const char* name) {
        engine::Handle<T>& instance = Instance<T>();
        if (!instance) instance = &engine::SceneManager::AddPersistentRoot(name).AddComponent<T>();
        return *instance;
    }

    // The clean restart: every session part is dropped, and made anew when next asked for.
    void Restart();

private:
    struct IPart {
        virtual ~IPart() = default;
    };
    template <class T>
    struct PartOf final : IPart {
        T value;
    };

    template <class T>
    struct InstanceOf {
        static constexpr Lifetime Lives = Lifetime::Context;
        engine::Handle<T> handle;
    };

    static std::size_t NextIndex();
    template <class T>
    static std::size_t Index() {
        static const std::size_t index = NextIndex();
        return index;
    }
    void Drop(IPart* part);

    std::vector<IPart*> _context;
    std::vector<IPart*> _session;
    // Every part, in the order made; the newest goes first.
    std::vector<std::unique_ptr<IPart>> _made;
    ClientContext* _previous;
};
