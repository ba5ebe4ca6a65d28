// Resolution of script targets against the live scene and the reflection registry.
#include "platform/headless/TargetResolver.h"

#include <charconv>

namespace headless {

using namespace engine;

namespace {

// Turns a dotted path from a script into a Target: an object, or a property slot on an owner
// object. ParseSegment takes each part apart into a name, an instance number and a list index.
// Resolve finds the starting object by scene path or component type, then walks the remaining
// parts through properties and components. The Target it returns points into the live scene and
// copies no value, so Read and Write act on the current state when they are called.
struct Segment {
    std::string name;
    int nth = 0;
    std::optional<size_t> index;
};

// Digits only, no sign, and small enough for any scene: no list or count comes near it.
constexpr size_t kMaxOrdinal = 1'000'000;

// Seven digits are enough for 1000000 and cannot overflow `out`, so the result of from_chars needs
// no check. 9999999 gets past the length test and is refused by the final comparison.
bool ParseOrdinal(std::string_view digits, size_t& out) {
    if (digits.empty() || digits.size() > 7 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return out <= kMaxOrdinal;
}

// The index is cut off first, then the instance number: Wheel#2[5] gives index 5, then nth 2, then
// the name Wheel. The closing bracket must be the last character, so Wheel[5]#2 is refused.
bool ParseSegment(const std::string& text, Segment& out, std::string& error) {
    out = Segment{};
    std::string s = text;
    if (auto open = s.find('['); open != std::string::npos) {
        auto close = s.find(']', open);
        size_t index = 0;
        if (close == std::string::npos || close != s.size() - 1 ||
            !ParseOrdinal(std::string_view(s).substr(open + 1, close - open - 1), index)) {
            error = "bad index in '" + text + "': give a number from 0 to " +
                    std::to_string(kMaxOrdinal);
            return false;
        }
        out.index = index;
        s = s.substr(0, open);
    }
    if (auto hash = s.find('#'); hash != std::string::npos) {
        size_t nth = 0;
        if (!ParseOrdinal(std::string_view(s).substr(hash + 1), nth)) {
            error = "bad instance number in '" + text + "': give a number from 0 to " +
                    std::to_string(kMaxOrdinal);
            return false;
        }
        out.nth = static_cast<int>(nth);
        s = s.substr(0, hash);
    }
    out.name = s;
    // The comma expression sets the error and yields false when nothing is left for a name, as
    // with "#2".
    return !s.empty() || (error = "empty name in target", false);
}

// Empty parts are kept, so "a..b" gives three parts and ParseSegment can refuse the middle one. At
// the last part `dot` is npos, and substr clips the huge length to the end of the string.
std::vector<std::string> SplitDots(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = s.find('.', start);
        parts.push_back(s.substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

GameObject* OwningObject(Object* o) {
    if (auto go = dynamic_cast<GameObject*>(o)) return go;
    if (auto c = dynamic_cast<Component*>(o)) return &c->gameObject();
    return nullptr;
}

} // namespace

// An object target reads as the object itself, and a list without an index reads as an empty
// value.
Value Target::Read() const {
    if (!property) return object;
    if (property->isList) return index ? property->getAt(*owner, *index) : Value{};
    return property->get(*owner);
}

// False covers every refusal: a target that is an object and not a property, a list without an
// index, a property with no setter, or a setter that rejects the value.
bool Target::Write(const Value& value) const {
    if (!property) return false;
    if (property->isList) return index && property->setAt(*owner, *index, value);
    return property->set && property->set(*owner, value);
}

GameObject* Target::gameObject() const {
    // An empty reference field names nothing, not the component that holds it.
    if (property && property->kind == ValueKind::Object) return OwningObject(object);
    // A plain field such as a number has no object of its own, so the object that holds the field
    // answers.
    return OwningObject(object ? object : owner);
}

// Inactive objects are visited too. Here "active" means the game object is active in the
// hierarchy; a disabled component on such an object still counts.
TargetResolver::Matches TargetResolver::Matching(const std::string& typeName) const {
    Matches found;
    engine_.world().ForEachObject(
        [&](GameObject& go) {
            for (const auto& c : go.components())
                if (c->Type().IsA(typeName)) {
                    found.all.push_back(c.get());
                    if (go.activeInHierarchy()) found.active.push_back(c.get());
                }
            return true;
        },
        true);
    return found;
}

// Numbers count active matches only. With two active and one hidden, 0 and 1 find the active ones
// and 2 finds nothing. The hidden one is returned only for number 0 and when no match is active.
Component* TargetResolver::FindComponent(const std::string& typeName, int nth) const {
    Matches found = Matching(typeName);
    if (nth < 0) return nullptr;
    if (nth < static_cast<int>(found.active.size())) return found.active[nth];
    if (found.active.empty() && nth == 0 && !found.all.empty()) return found.all.front();
    return nullptr;
}

// Car.Rigidbody.isKinematic starts at the first Car component, steps to the Rigidbody on the same
// game object, and returns a slot whose owner is that Rigidbody. Each failure sets `error` and
// returns nothing.
std::optional<Target> TargetResolver::Resolve(const std::string& path, std::string& error) const {
    std::string head = path, rest;
    Object* current = nullptr;
    if (path.starts_with('/')) {
        // A scene path runs up to the first dot.
        size_t dot = path.find('.');
        // The head of a scene path is not passed to ParseSegment, so # and [ in it are ordinary
        // characters of an object's name.
        head = path.substr(0, dot);
        rest = dot == std::string::npos ? "" : path.substr(dot + 1);
        current = engine_.Find(head);
        if (!current) {
            // Also look under inactive parents: scene paths name hidden panels too.
            engine_.world().ForEachObject(
                [&](GameObject& go) {
                    if (go.Path() != head) return true;
                    current = &go;
                    return false;
                },
                true);
        }
        if (!current) {
            error = "no object at " + head;
            return std::nullopt;
        }
    } else {
        size_t dot = path.find('.');
        head = path.substr(0, dot);
        rest = dot == std::string::npos ? "" : path.substr(dot + 1);
        Segment seg;
        if (!ParseSegment(head, seg, error)) return std::nullopt;
        current = FindComponent(seg.name, seg.nth);
        if (!current) {
            // Counted again only to word the error: asking for number 3 when two are active
            // reports the range, not a missing component.
            size_t active = Matching(seg.name).active.size();
            error = seg.nth > 0 && active > 0
                        ? head + " is out of range: " + std::to_string(active) + " active " +
                              seg.name + (active == 1 ? " is" : "s are") + " in the scene"
                        : "no component " + head + " in the scene";
            return std::nullopt;
        }
    }

    Target target;
    target.object = current;
    if (rest.empty()) return target;
    auto parts = SplitDots(rest);
    for (size_t i = 0; i < parts.size(); ++i) {
        Segment seg;
        if (!ParseSegment(parts[i], seg, error)) return std::nullopt;
        bool last = i + 1 == parts.size();
        // Only an empty reference read in the previous round leaves `current` null, so i is at
        // least 1 here and parts[i - 1] exists.
        if (!current) {
            error = "'" + parts[i - 1] + "' is empty in " + path;
            return std::nullopt;
        }
        // Properties are tried before components, so a field hides a component of the same name.
        if (const PropertyInfo* p = current->Type().FindProperty(seg.name)) {
            if (p->isList && !seg.index) {
                error = seg.name + " is a list: give an index";
                return std::nullopt;
            }
            if (p->isList && *seg.index >= p->count(*current)) {
                error = seg.name + "[" + std::to_string(*seg.index) + "] is out of range (" +
                        std::to_string(p->count(*current)) + " entries)";
                return std::nullopt;
            }
            Target slot;
            slot.owner = current;
            slot.property = p;
            slot.index = seg.index;
            Value v = slot.Read();
            if (last) {
                // An empty reference at the end of a path still resolves, with `object` null, so a
                // script can name a field that holds nothing.
                if (auto o = std::get_if<Object*>(&v)) slot.object = *o;
                return slot;
            }
            auto o = std::get_if<Object*>(&v);
            if (!o) {
                error = seg.name + " is not an object reference";
                return std::nullopt;
            }
            current = *o;
            continue;
        }
        // Not a property, so the part names a component on the same game object, or the game
        // object itself by the word GameObject.
        GameObject* go = OwningObject(current);
        Object* next = nullptr;
        if (go && seg.name == "GameObject")
            next = go;
        else if (go)
            next = go->GetComponentByName(seg.name);
        if (!next) {
            error = "no field or component '" + seg.name + "' on " + current->Describe();
            return std::nullopt;
        }
        current = next;
        if (last) {
            // Ending on an object leaves owner and property unset, so Read returns the object and
            // Write refuses.
            target = Target{};
            target.object = current;
            return target;
        }
    }
    target.object = current;
    return target;
}

} // namespace headless
