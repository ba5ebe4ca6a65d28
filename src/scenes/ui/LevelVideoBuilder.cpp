// The videos' controller, its buttons, indicators and notices on the win and lose panels.
#include "scenes/ui/LevelVideoBuilder.h"

#include "flow/TapselVideo_LevelMode.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ShownTogether.h"
#include "scenes/MapScene.h"
#include "scenes/ui/AdPlacements.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;

namespace {

GameObject& Indicator(GameObject& screen, const LevelUi& ui) {
    engine::Image& panel =
        ui::Panel(screen, "VideoLoading", {{0, 0}, {300, 120}}, ui.hud.Colour("hudPanel"));
    ui::Label(panel.gameObject(), "Text", ui.art.ui.Text("loading"), {{0, 0}, {280, 60}}, 28,
              ui.art.ui.Colour("text"));
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

// Over the top bar, on a plate of its own that comes and goes with the text, so the dimmed
// clock and buttons do not show through the words.
engine::Text& Notice(GameObject& screen, const LevelUi& ui) {
    const ui::Place topBar{{0, 328}, {1280, 64}};
    engine::Image& plate =
        ui::Panel(screen, "VideoStatePlate", topBar, ui.art.ui.Colour("panelSolid"));
    engine::Text& text = ui::Label(screen, "VideoState", "", {topBar.position, {1000, 60}}, 30,
                                   ui.art.ui.Colour("coin"));
    text.gameObject().AddComponent<engine::ShownTogether>().companion = plate.gameObject();
    plate.gameObject().SetActive(false);
    text.gameObject().SetActive(false);
    return text;
}

} // namespace

void BuildLevelVideos(const LevelUi& ui) {
    engine::Engine& engine = ui.canvas.engine();
    const AdPlacements ads = LoadAdPlacements(engine);
    kestrion::GamePlayMAnager& m = ui.manager;
    GameObject& win = *m.Win_Screen;
    GameObject& lose = *m.Lose_Screen;

    GameObject& holder = ui.canvas.scene().CreateObject("TapselVideo_LevelMode");
    auto& video = holder.AddComponent<kestrion::TapselVideo_LevelMode>();
    video.TAPSELL_KEY = ads.appKey;
    video.LevelFailed_ZONE_ID = ads.Zone("levelFailed");
    video.DoubleCoin_ZONE_ID = ads.Zone("doubleCoin");
    video.GPManager = m;
    video.ALLCoinTxt = m.WinCoinValue;
    video.LevelCoinTxt = m.Win_Riwarded_Txt;
    video.RiwardSound = AddSoundSource(
        holder, "RiwardSound", engine.Service<engine::AudioClips>().Get(engine::Sound::Coin));
    video.loading = Indicator(win, ui);
    video.loading2 = Indicator(lose, ui);
    video.state = Notice(win, ui);
    video.state2 = Notice(lose, ui);

    // Under the win panel's card: pays the finish a second time.
    video.DoubleRiward_Btn =
        ui::Button(win, "DoubleCoinButton", ads.Text("doubleCoins"), {{0, -318}, {360, 64}},
                   ui.hud.Colour("win"), ui.art.ui.Colour("text"), {&video, "ReqAndShow", 1})
            .gameObject();

    // The continue button asks for the video instead of continuing at once.
    if (m.ContnueLevelbtn)
        if (auto* button = m.ContnueLevelbtn->GetComponent<engine::Button>()) {
            button->onClick.bindings.clear();
            button->onClick.Bind(video, "ReqAndShow", 0);
            if (engine::Transform* label = button->transform().Find("Label"))
                label->gameObject().GetComponent<engine::Text>()->text = ads.Text("continueVideo");
        }
}

} // namespace scenes
