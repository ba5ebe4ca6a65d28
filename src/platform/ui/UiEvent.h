// What a button, slider or scroll bar calls: handlers bound by name on target components, with
// a fixed argument or the control's own value, as a scene editor binds them.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HandlerBinding {
    Ref<Component> target;
    std::string handler;
    Value argument;       // the fixed argument
    bool dynamic = false; // pass the control's value instead
};

class UiEvent {
public:
    void Bind(Component& target, std::string handler, Value argument = {}) {
        bindings.push_back(
            {Ref<Component>(target), std::move(handler), std::move(argument), false});
    }
    void BindDynamic(Component& target, std::string handler) {
        bindings.push_back({Ref<Component>(target), std::move(handler), {}, true});
    }
    void AddListener(std::function<void(const Value&)> listener) {
        listeners.push_back(std::move(listener));
    }

    // Runs every binding in order; a missing target or handler is logged and skipped.
    void Invoke(Log& log, const Value& value = {}) const;

    std::vector<HandlerBinding> bindings;
    std::vector<std::function<void(const Value&)>> listeners;
};

} // namespace engine
