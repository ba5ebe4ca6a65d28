// Calling bound handlers through the reflection registry.
#include "platform/ui/UiEvent.h"

namespace engine {

void UiEvent::Invoke(Log& log, const Value& value) const {
    // Copies: a handler may rebind or destroy the control it came from.
    auto bound = bindings;
    for (const auto& b : bound) {
        Component* target = b.target.get();
        if (!target) continue;
        const HandlerInfo* h = target->Type().FindHandler(b.handler);
        if (!h) {
            log.Error("No handler " + b.handler + " on " + target->Type().name());
            continue;
        }
        h->invoke(*target, b.dynamic ? value : b.argument);
    }
    auto calls = listeners;
    for (const auto& l : calls)
        l(value);
}

} // namespace engine
