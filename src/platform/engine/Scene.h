// One loaded scene: its build index and its root objects in hierarchy order.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class World;

class Scene {
public:
    Scene(World& world, int buildIndex, std::string name)
        : buildIndex(buildIndex), name(std::move(name)), world_(world) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const int buildIndex;
    const std::string name;

    // A new root object of this scene.
    GameObject& CreateObject(std::string objectName);
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Live scenes run; a scene being loaded is built but not yet awake.
    bool live() const { return live_; }
    Engine& engine() const;

private:
    friend class World;
    World& world_;
    std::vector<GameObject*> roots_;
    bool live_ = false;
};

} // namespace engine
