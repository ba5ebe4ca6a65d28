// Building the notice bar and keeping it in step with the profile store.
#include "app/ProfileNotice.h"

#include "platform/prefs/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace app {

namespace {

// Shows the profile store's notice as a bar along the top edge. Show builds a root object holding
// the component, a bar under it and a text line in the bar, and keeps them through scene loads.
// Update then compares the store's notice with the last one shown and switches the bar on or off.
constexpr float kBarHeight = 26;
constexpr int kFontSize = 18;
const engine::Color kBarColor{0.08f, 0.08f, 0.1f, 0.82f};
const engine::Color kTextColor{1.f, 0.86f, 0.5f, 1.f};

} // namespace

KES_REFLECT(ProfileNotice) {
    t.Field("Bar", &ProfileNotice::Bar);
    t.Field("Line", &ProfileNotice::Line);
}

ProfileNotice& ProfileNotice::Show(engine::Engine& engine) {
    // Returns the earlier bar only if the object also carries the component; otherwise a new one
    // is built.
    if (engine::GameObject* existing = engine.Find("/ProfileNotice"))
        if (auto* notice = existing->GetComponent<ProfileNotice>()) return *notice;
    engine::GameObject& root = engine.world().activeScene().CreateObject("ProfileNotice");
    root.AddComponent<engine::RectTransform>().Fill();
    engine::GameObject& bar = root.CreateChild("Bar");
    auto& place = bar.AddComponent<engine::RectTransform>();
    // Both anchors lie on the top edge and the pivot is the bar's own top, so it spans the full
    // width and hangs down by kBarHeight.
    place.anchorMin = {0, 1};
    place.anchorMax = {1, 1};
    place.pivot = {0.5f, 1};
    place.sizeDelta = {0, kBarHeight};
    auto& back = bar.AddComponent<engine::Image>();
    back.color = kBarColor;
    back.raycastTarget = false; // the game under it still takes the pointer
    engine::GameObject& lineObject = bar.CreateChild("Line");
    lineObject.AddComponent<engine::RectTransform>().Fill();
    auto& line = lineObject.AddComponent<engine::Text>();
    line.fontSize = kFontSize;
    line.color = kTextColor;
    line.raycastTarget = false;
    // The component sits on the root, which stays active while Update hides and shows only the
    // bar.
    auto& notice = root.AddComponent<ProfileNotice>();
    notice.Bar = &bar;
    notice.Line = &line;
    bar.SetActive(false);
    engine.DontDestroyOnLoad(root);
    return notice;
}

void ProfileNotice::Update() {
    const prefs::PrefStore& store = engine().prefs();
    // Unscaled time, so the seconds still run out when game time is slowed or stopped.
    double now = engine().time().unscaledTime;
    if (store.notice() != shown_) {
        shown_ = store.notice();
        shownAt_ = now;
        if (Line) Line->text = shown_;
    }
    // While saving fails the notice stays. Once saving works it lasts 8 s from its first showing:
    // one that came up at 100 s is gone at 108 s. The same text set again does not restart the
    // count.
    bool visible = !shown_.empty() && (!store.saving() || now - shownAt_ < kPassingNoticeSeconds);
    if (Bar && Bar->activeSelf() != visible) Bar->SetActive(visible);
}

} // namespace app
