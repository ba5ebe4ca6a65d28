// JSON dumps through the reflection registry.
#include "platform/headless/SceneDump.h"

#include "platform/prefs/PrefStore.h"

#include <nlohmann/json.hpp>

namespace headless {

using namespace engine;
using nlohmann::json;

namespace {

// Keys and texts are whatever a player or a script stored, not always UTF-8: such bytes show as
// U+FFFD instead of stopping the dump.
std::string Pretty(const json& j) {
    // Indents by two spaces and leaves valid non-ASCII text as it is.
    return j.dump(2, ' ', false, json::error_handler_t::replace);
}

json ToJson(const Value& v) {
    if (auto b = std::get_if<bool>(&v)) return *b;
    if (auto i = std::get_if<int>(&v)) return *i;
    if (auto f = std::get_if<float>(&v)) return *f;
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto c = std::get_if<Color>(&v)) return json::array({c->r, c->g, c->b, c->a});
    if (auto p = std::get_if<Vector3>(&v)) return json::array({p->x, p->y, p->z});
    // A reference is written as its description and not followed, so objects that point at each
    // other cannot make the dump recurse without end.
    if (auto o = std::get_if<Object*>(&v)) return *o ? json((*o)->Describe()) : json(nullptr);
    // A value of a kind not handled above shows as null.
    return nullptr;
}

json Fields(Object& o) {
    json fields = json::object();
    // Values come through the registered getters, so computed properties are dumped like stored
    // ones.
    for (const PropertyInfo* p : o.Type().AllProperties()) {
        if (p->isList) {
            json list = json::array();
            for (size_t i = 0, n = p->count(o); i < n; ++i)
                list.push_back(ToJson(p->getAt(o, i)));
            fields[p->name] = list;
        } else {
            fields[p->name] = ToJson(p->get(o));
        }
    }
    return fields;
}

json ObjectJson(GameObject& go) {
    // "active" is the object's own switch: it can be true under an inactive parent.
    json j{{"name", go.name}, {"tag", go.tag}, {"active", go.activeSelf()}};
    json components = json::array();
    for (const auto& c : go.components()) {
        // The transform is left out of the components; the tree it forms shows as nested
        // "children".
        if (c.get() == &go.transform()) continue;
        components.push_back({{"type", c->Type().name()}, {"fields", Fields(*c)}});
    }
    j["components"] = components;
    json children = json::array();
    for (Transform* child : go.transform().children())
        children.push_back(ObjectJson(child->gameObject()));
    // Left out for an object without children, whereas "components" is written even when empty.
    if (!children.empty()) j["children"] = children;
    return j;
}

} // namespace

std::string DumpPrefs(Engine& engine) {
    json j = json::object();
    // Each entry keeps its stored type, so an integer 5 is written as 5 and the string "5" with
    // quotes. Keys become members of one flat object.
    for (const auto& e : engine.prefs().Entries()) {
        switch (e.type) {
        case prefs::ValueType::Int:
            j[e.key] = e.i;
            break;
        case prefs::ValueType::Float:
            j[e.key] = e.f;
            break;
        case prefs::ValueType::String:
            j[e.key] = e.s;
            break;
        }
    }
    return Pretty(j);
}

std::string DumpScene(Engine& engine) {
    json roots = json::array();
    World& world = engine.world();
    // The roots of both scenes share one array, active scene first. Inactive objects are included,
    // since the walk does not go through ForEachObject.
    for (Scene* scene : {&world.activeScene(), &world.persistentScene()})
        for (GameObject* root : scene->roots())
            roots.push_back(ObjectJson(*root));
    // The number belongs to the active scene only; before any load it is the -1 of the empty start
    // scene.
    return Pretty(json{{"scene", engine.scenes().GetActiveScene().buildIndex}, {"objects", roots}});
}

std::string DumpLog(Engine& engine) {
    // Goes through Pretty as well, so a log line with broken UTF-8 does not stop the dump.
    return Pretty(json(engine.log().lines()));
}

} // namespace headless
