#pragma once

#include <memory>

namespace engine {

// The base of nodes and components: something that can be destroyed while
// others still hold handles to it. Its life token goes dead in the destructor,
// and every Handle to it reads as empty from then on.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *_alive = false; }

    const std::shared_ptr<bool>& LifeToken() const { return _alive; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
