// The shop page's reward rows, one above the other in the page's "Rewards" frame: the daily
// reward, the gift code, the free coins. The gift pop-up and the free-coin offers open over
// the whole page, so nothing under them can be pressed.
#include "scenes/rewards/ShopRewardsBuilder.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorPresets.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "rewards/DailyReward.h"
#include "rewards/FreeCoinManager.h"
#include "rewards/GiftCodeManager.h"
#include "rewards/TimeManager.h"
#include "scenes/AssetJson.h"
#include "scenes/SceneArt.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;

namespace {

// The rows sit at 120, -20 and -160, so a height of 130 leaves gaps of 10. The lowest edge is
// -225, inside the 480-high frame, which ends at -240.
constexpr engine::Vector2 kRowSize{570, 130};
// Equal to the page size set in the menu's page builder. Change both together, or the covers leave
// part of the page open to presses.
constexpr engine::Vector2 kPageSize{1280, 570};

// The parsed settings with lookups that turn an absent name into an empty string. The "texts" and
// "serverPaths" objects themselves must be in rewards.json, because a const json cannot add a
// missing key.
struct RewardsData {
    nlohmann::json rewards, settings;
    std::string serverBase;

    std::string Text(const char* name) const { return rewards["texts"].value(name, ""); }
    // Base and path are joined as they are, so the slash between them must come from one of the
    // two. An unknown path name yields the bare base.
    std::string Url(const char* pathName) const {
        return serverBase + rewards["serverPaths"].value(pathName, "");
    }
    std::string Link(const char* name) const {
        // A "links" entry that is not an object, such as null, gives an empty link, since value()
        // throws on anything but an object.
        const nlohmann::json& links = settings["links"];
        return links.is_object() ? links.value(name, "") : "";
    }
};

// What the three row steps share. It lives only during the build, so the components receive
// references and copied values from it and never the builder itself.
struct Builder {
    engine::Scene& scene;
    GameObject& page;  // the shop page
    GameObject& frame; // its "Rewards" frame
    const SceneArt& art;
    engine::Text& coinText;
    RewardsData data;

    engine::Color Colour(const char* name) const { return art.ui.Colour(name); }

    // A row: its title on the right, where Persian starts reading.
    GameObject& Row(const char* name, float y, const char* title) {
        GameObject& row =
            ui::Panel(frame, name, {{0, y}, kRowSize}, Colour("panelLight")).gameObject();
        // The title takes x 100 to 280 in the row's upper half; a row's controls must be placed
        // around it.
        ui::Label(row, "Title", data.Text(title), {{190, 40}, {180, 40}}, 26, Colour("text"),
                  engine::TextAnchor::MiddleRight);
        return row;
    }

    engine::AudioSource& CoinSound(GameObject& parent) {
        // Each call makes a new child with its own source, so every row plays its coin sound
        // independently.
        auto& source = parent.CreateChild("CoinSound").AddComponent<engine::AudioSource>();
        source.clip = scene.engine().Service<engine::AudioClips>().Get(engine::Sound::Coin);
        return source;
    }

    // A notice line, hidden until a message shows it.
    engine::Text& Notice(GameObject& parent, const char* name, engine::Vector2 at) {
        // Starts both empty and inactive, so showing a message takes two steps: set the text and
        // activate the object.
        engine::Text& text = ui::Label(parent, name, "", {at, {400, 30}}, 20, Colour("coin"));
        text.gameObject().SetActive(false);
        return text;
    }

    // Over the whole page, dimming it.
    GameObject& Cover(const char* name) {
        return ui::Panel(page, name, {{0, 0}, kPageSize}, engine::Color{0, 0, 0, 0.6f})
            .gameObject();
    }

    void DailyRewardRow() {
        GameObject& row = Row("DailyReward", 120, "dailyTitle");
        auto& reward = row.AddComponent<kestrion::DailyReward>();
        // This must be an object, but any key in it may be absent. {"hours": 1} gives a period of
        // one hour, no minutes or seconds, and the default reward of 100.
        const nlohmann::json& daily = data.rewards["daily"];
        reward.hours = daily.value("hours", 24);
        reward.minutes = daily.value("minutes", 0);
        reward.seconds = daily.value("seconds", 0);
        reward.RewardToEarn = daily.value("RewardToEarn", 100);
        ui::Picture(row, "CoinIcon", {{240, -15}, {56, 56}}, art.coin);
        // Taken from the component's own field, so the figure shown matches the reward set above.
        // It is written once and does not follow later changes.
        ui::Label(row, "Amount", "+" + std::to_string(reward.RewardToEarn), {{160, -15}, {100, 44}},
                  28, Colour("coin"));

        engine::Button& button =
            ui::Button(row, "timerButton", "", {{-110, 10}, {300, 64}}, Colour("accent"),
                       Colour("text"), {&reward, "rewardClicked", {}});
        GameObject& go = button.gameObject();
        reward.timerButton = button;
        // This label and the timer label fill the same area of the button, so only one should be
        // active at a time. The timer is the one hidden at first.
        reward.EventLabel =
            ui::Label(go, "EventLabel", "", {{0, 0}, {290, 56}}, 24, Colour("text"));
        reward.timerLabel =
            ui::Label(go, "timerLabel", "", {{0, 0}, {290, 56}}, 30, Colour("text"));
        reward.timerLabel->gameObject().SetActive(false);

        engine::Image& back =
            ui::Panel(row, "Progress", {{-110, -40}, {300, 12}}, Colour("sliderBack"));
        // As wide as its track. The horizontal fill method shows a fraction of the image, so
        // progress needs no change of size or position.
        engine::Image& fill =
            ui::Panel(back.gameObject(), "Fill", {{0, 0}, {300, 12}}, Colour("sliderFill"));
        fill.fillMethod = engine::Image::FillMethod::Horizontal;
        reward._progress = fill;

        reward.wallet.coinText = coinText;
        reward.wallet.coinSound = CoinSound(row);

        // The clock gets a scene object of its own, though its notice line is in this row. No
        // other step here creates it, so removing the daily row would remove the clock too.
        auto& clock = scene.CreateObject("TimeManager").AddComponent<kestrion::TimeManager>();
        clock._url = data.Url("time");
        clock.EventText = Notice(row, "EventText", {-110, -58});
    }

    void GiftCodeRow() {
        GameObject& row = Row("GiftCode", -20, "giftTitle");
        auto& gifts = row.AddComponent<kestrion::GiftCodeManager>();
        gifts.GetDataURL = data.Url("codeList");
        gifts.SetDataURL = data.Url("useCode");

        engine::Image& field =
            ui::Panel(row, "Input", {{60, -10}, {300, 56}}, Colour("sliderBack"));
        auto& input = field.gameObject().AddComponent<engine::InputField>();
        input.characterLimit = 32; // the longest code the server accepts
        engine::Text& hint = ui::Label(field.gameObject(), "Placeholder", data.Text("giftHint"),
                                       {{0, 0}, {290, 50}}, 20, Colour("textDim"));
        // The hint shows only while the field is empty.
        input.onValueChanged.AddListener(
            [hint = engine::Ref<GameObject>(hint.gameObject()),
             field = engine::Ref<engine::InputField>(input)](const engine::Value&) {
                // The listener holds Refs and tests both before use, so a change that arrives once
                // either object is gone does nothing. An empty field shows the hint again.
                if (hint && field) hint->SetActive(field->text().empty());
            });
        gifts.Input = input;

        ui::Button(row, "CheckButton", data.Text("check"), {{-190, -10}, {160, 56}},
                   Colour("accent"), Colour("text"), {&gifts, "CheckBtn", {}});
        gifts.wallet.noticeText = Notice(row, "state", {0, -52});
        gifts.wallet.coinText = coinText;
        gifts.wallet.coinSound = CoinSound(row);

        // Built on the page, not in the row, so that it can cover the other rows and the offers
        // frame.
        GameObject& popUp = Cover("RiwardPopUpPanel");
        GameObject& box =
            ui::Panel(popUp, "Box", {{0, 0}, {460, 300}}, Colour("panelSolid")).gameObject();
        ui::Label(box, "Title", data.Text("giftReceived"), {{0, 100}, {420, 44}}, 28,
                  Colour("text"));
        ui::Picture(box, "CoinIcon", {{90, 20}, {70, 70}}, art.coin);
        gifts.RiwardCoinValue =
            ui::Label(box, "RiwardCoinValue", "", {{-40, 20}, {180, 60}}, 40, Colour("coin"));
        // RiwardBtn receives 1 for accept and 2 for close.
        ui::Button(box, "Accept", data.Text("accept"), {{100, -95}, {180, 60}}, Colour("accent"),
                   Colour("text"), {&gifts, "RiwardBtn", 1});
        ui::Button(box, "Close", data.Text("close"), {{-100, -95}, {180, 60}}, Colour("panelLight"),
                   Colour("text"), {&gifts, "RiwardBtn", 2});
        // Switched off only once its contents are built and wired. Unlike the free-coin menu,
        // which waits off the page, this pop-up stays in place and is shown by activating it.
        popUp.SetActive(false);
        gifts.RiwardPopUpPanel = popUp;
    }

    void FreeCoinsRow() {
        GameObject& row = Row("FreeCoin", -160, "freeTitle");
        auto& free = row.AddComponent<kestrion::FreeCoinManager>();
        free.TelegramChannelUrl = data.Link("telegram");
        free.InstagramPageUrl = data.Link("instagram");
        free.GameTitle = data.settings.value("gameTitle", "");
        free.StorePageUrl = data.settings.value("storePage", "");
        free.wallet.coinText = coinText;
        free.RiwardCoinSound = CoinSound(row);
        ui::Label(row, "Hint", data.Text("freeHint"), {{110, -20}, {320, 40}}, 20,
                  Colour("textDim"), engine::TextAnchor::MiddleRight);
        // FreeCoinButtons serves every button of this feature by number: 0 opens the menu, 1
        // closes it, and 2, 4 and 5 are the offers in the table below.
        ui::Button(row, "Open", data.Text("freeOpen"), {{-170, -10}, {200, 60}}, Colour("accent"),
                   Colour("text"), {&free, "FreeCoinButtons", 0});

        // The offers slide up over the page on "FreeCoinMenuIntro"; the cover behind them is
        // part of the sliding panel, so it leaves with it.
        GameObject& menu = ui::Panel(page, "FreeCoinMenu", {{0, -kPageSize.y}, kPageSize},
                                     engine::Color{0, 0, 0, 0.6f})
                               .gameObject();
        GameObject& box =
            ui::Panel(menu, "Box", {{0, 0}, {900, 400}}, Colour("panelSolid")).gameObject();
        ui::Label(box, "Title", data.Text("freeTitle"), {{0, 160}, {800, 50}}, 30, Colour("text"));
        // The mark is a pointer to a member: it names which of the manager's icon references
        // belongs to this offer, so one loop can fill all three.
        struct Offer {
            const char* name;
            const char* label;
            int button;
            float x;
            engine::Ref<GameObject> kestrion::FreeCoinManager::*mark;
        };
        // Centres 280 apart and buttons 240 wide leave gaps of 40; the three span -400 to 400
        // inside the 900-wide box.
        const Offer offers[] = {
            {"Telegram", "telegram", 2, 280, &kestrion::FreeCoinManager::ShareTelegramRiwardIcon},
            {"Instagram", "instagram", 4, 0, &kestrion::FreeCoinManager::ShareInstagramRiwardIcon},
            {"ShareGame", "share", 5, -280, &kestrion::FreeCoinManager::ShareGameRiwardIcon},
        };
        for (const Offer& offer : offers) {
            engine::Button& button = ui::Button(
                box, offer.name, data.Text(offer.label), {{offer.x, 20}, {240, 150}},
                Colour("panelLight"), Colour("text"), {&free, "FreeCoinButtons", offer.button});
            // Fixed text, read neither from rewards.json nor from the manager, so a change to the
            // coins an offer pays needs a change here as well.
            ui::Label(button.gameObject(), "Coins", "+150", {{0, -50}, {200, 40}}, 26,
                      Colour("coin"));
            GameObject& mark = ui::Picture(button.gameObject(), "Paid", {{90, 55}, {44, 44}},
                                           art.check, Colour("complete"))
                                   .gameObject();
            mark.SetActive(false);
            // Stores the tick through the member pointer. For the first offer this is the same as
            // assigning free.ShareTelegramRiwardIcon.
            free.*offer.mark = mark;
        }
        ui::Button(box, "Close", data.Text("close"), {{0, -150}, {220, 60}}, Colour("panelLight"),
                   Colour("text"), {&free, "FreeCoinButtons", 1});

        auto controller = std::make_shared<engine::AnimatorController>();
        // A single bool covers both directions here, where the main menu's panels use a pair. The
        // hidden end repeats the position the panel was built at, one page height down, so it does
        // not jump when the animator starts.
        engine::AddPanelLayer(
            *controller, "FreeCoinMenu", engine::PanelSwitch::Bool("FreeCoinMenuIntro"),
            engine::panel_motion::Slide("FreeCoinMenu", {0, -kPageSize.y}, {0, 0}), 0.3f);
        // The animator sits on the shop page, apart from the canvas's own, and the layer's path
        // "FreeCoinMenu" is therefore a direct child of the page.
        auto& animator = page.AddComponent<engine::Animator>();
        animator.SetController(controller);
        free.FreeCoinMenuAnim = animator;
    }
};

} // namespace

// Needs the shop page and its "Rewards" frame built beforehand, since both lookups are
// dereferenced unchecked. All three rewards are given the same coinText, so whichever one pays
// writes to the same balance label.
void BuildShopRewards(engine::Scene& scene, GameObject& canvas, const SceneArt& art,
                      engine::Text& coinText) {
    engine::Engine& engine = scene.engine();
    GameObject& page = canvas.transform().Find("Pages/ShopPage")->gameObject();
    GameObject& frame = page.transform().Find("Rewards")->gameObject();
    // Filled by position, so the order here must follow the fields of Builder and of RewardsData.
    // Both files are read before any row is made.
    Builder b{scene,
              page,
              frame,
              art,
              coinText,
              {ReadAssetJson(engine, "rewards.json"), ReadAssetJson(engine, "settings.json"),
               engine.application().serverBaseUrl}};
    b.DailyRewardRow();
    b.GiftCodeRow();
    b.FreeCoinsRow();
}

} // namespace scenes
