// The three handlers of a panel toggle.
#include "platform/ui/PanelToggle.h"

namespace engine {

// The handlers write the panel's active flag, Toggle from the opposite of its activeSelf, and do
// nothing while no panel is set.
KES_REFLECT(PanelToggle) {
    t.Field("panel", &PanelToggle::panel);
    t.Handler("Toggle", &PanelToggle::Toggle);
    t.Handler("Show", &PanelToggle::Show);
    t.Handler("Hide", &PanelToggle::Hide);
}

void PanelToggle::Toggle() {
    if (panel) panel->SetActive(!panel->activeSelf());
}

void PanelToggle::Show() {
    if (panel) panel->SetActive(true);
}

void PanelToggle::Hide() {
    if (panel) panel->SetActive(false);
}

} // namespace engine
