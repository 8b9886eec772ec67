/*
 * Keeps a chain of contexts, each remembering the one it replaced, and takes their parts down
 * newest first. They must therefore end in the reverse order of their making.
 */
#include "client/context/ClientContext.h"

#include <algorithm>
#include <atomic>

namespace {

ClientContext* current = nullptr;

}  // namespace

ClientContext::ClientContext() : _previous(current) {
    current = this;
}

ClientContext::~ClientContext() {
    // Looks at the back afresh each time, so a part made by another's destructor is dropped too.
    while (!_made.empty())
        Drop(_made.back().get());
    current = _previous;
}

ClientContext& ClientContext::Current() {
    if (!current) {
        // The constructor sets `current`, so later calls skip this branch.
        static ClientContext process;
        return process;
    }
    return *current;
}

void ClientContext::Restart() {
    // Collected first, because Drop erases from _made and would invalidate the iterators.
    std::vector<IPart*> session;
    for (auto it = _made.rbegin(); it != _made.rend(); ++it) {
        if (std::find(_session.begin(), _session.end(), it->get()) != _session.end())
            session.push_back(it->get());
    }
    for (IPart* part : session)
        Drop(part);
}

void ClientContext::Drop(IPart* part) {
    // Unknown to the context before it goes, so that a destructor that reaches for another part
    // finds that one alive, or makes it anew.
    std::replace(_context.begin(), _context.end(), part, static_cast<IPart*>(nullptr));
    std::replace(_session.begin(), _session.end(), part, static_cast<IPart*>(nullptr));
    const auto it =
        std::find_if(_made.begin(), _made.end(),
                     [part](const std::unique_ptr<IPart>& made) { return made.get() == part; });
    std::unique_ptr<IPart> going = std::move(*it);
    _made.erase(it);
}

// One numbering serves both lifetimes, so each list has null gaps.
std::size_t ClientContext::NextIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}
