// The coin video and the native banners of the menu.
#include "scenes/ui/ShopOffersBuilder.h"

#include "platform/audio/AudioClips.h"
#include "platform/engine/Engine.h"
#include "rewards/TapsellNative.h"
#include "rewards/TapsellVideo.h"
#include "scenes/MapScene.h"
#include "scenes/ui/AdPlacements.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::GameObject;

namespace {

// Plain pointers into a banner's objects, handed back so the caller can wire them to the advert
// component. The scene objects own the parts.
struct BannerParts {
    GameObject* object;
    engine::RawImage* icon;
    engine::Text *title, *description, *button;
};

// One copy of the banner: the icon, the title and description beside it, the action button.
BannerParts Banner(GameObject& parent, std::string name, ui::Place place, const SceneArt& art,
                   const AdPlacements& ads, kestrion::TapsellNative& native) {
    const InterfaceData& look = art.ui;
    const float w = place.size.x, h = place.size.y;
    GameObject& banner =
        ui::Panel(parent, std::move(name), place, look.Colour("panelLight")).gameObject();
    // A square at the right end with 6 units of margin. In a 560x150 banner its centre is 280 - 75
    // = 205 and its side 138, so it spans x 136 to 274.
    auto& icon = ui::Node(banner, "Icon", {{w / 2 - h / 2, 0}, {h - 12, h - 12}})
                     .AddComponent<engine::RawImage>();
    icon.raycastTarget = false;
    // The text width is what the icon and button leave over. At 560x150 it is 190, spanning x -65
    // to 125, between the button ending at -115 and the icon starting at 136. Both texts start
    // empty and belong to the advert.
    engine::Text& title = ui::Label(banner, "Title", "", {{30, h * 0.2f}, {w - h - 220, h * 0.45f}},
                                    26, look.Colour("text"), engine::TextAnchor::MiddleRight);
    engine::Text& description =
        ui::Label(banner, "Decription", "", {{30, -h * 0.22f}, {w - h - 220, h * 0.4f}}, 20,
                  look.Colour("textDim"), engine::TextAnchor::MiddleRight);
    // Given no label, so ui::Button makes no text child; one is added by hand below because the
    // caller needs a pointer to it. Each banner's button calls the same native component.
    engine::Button& button =
        ui::Button(banner, "ActionButton", "", {{-w / 2 + 90, 0}, {150, 52}}, look.Colour("accent"),
                   look.Colour("text"), {&native, "NativeClick", {}});
    // The label is the advert's, filled in when one is shown.
    engine::Text& label =
        ui::Label(button.gameObject(), "Label", "", {{0, 0}, {150, 52}}, 24, look.Colour("text"));
    ui::Label(banner, "AdMark", ads.Text("advert"), {{-w / 2 + 30, h / 2 - 12}, {56, 22}}, 16,
              look.Colour("textDim"));
    return {&banner, &icon, &title, &description, &label};
}

} // namespace

void BuildShopOffers(GameObject& canvas, const SceneArt& art, engine::Text* coinText) {
    engine::Engine& engine = canvas.engine();
    const AdPlacements ads = LoadAdPlacements(engine);
    const InterfaceData& look = art.ui;
    // The menu's pages must exist before this runs, as they are looked up by path. If one is not
    // found, its adverts go straight onto the canvas.
    engine::Transform* offersAt = canvas.transform().Find("Pages/ShopPage/Offers");
    engine::Transform* homeAt = canvas.transform().Find("Pages/HomePage");
    GameObject& offers = offersAt ? offersAt->gameObject() : canvas;
    GameObject& home = homeAt ? homeAt->gameObject() : canvas;

    // The advert components live on an object of the scene itself, not on a page, so hiding a page
    // does not switch them off.
    GameObject& controllers = canvas.scene().CreateObject("Offers");
    auto& native = controllers.AddComponent<kestrion::TapsellNative>();
    native.ZONE_ID = ads.Zone("native");
    // The native component is created before the banners because Banner binds their buttons to it.
    BannerParts first = Banner(offers, "NativeAd", {{0, -120}, {560, 150}}, art, ads, native);
    BannerParts second = Banner(home, "NativeAd", {{0, 238}, {1100, 84}}, art, ads, native);
    // One component drives both copies: the plain fields are the shop's banner and those ending in
    // 2 the home page's. Crossing a pair would put part of an advert in the wrong banner.
    native.NativeAdObject = first.object;
    native.NativeAdObject2 = second.object;
    native.Icon = first.icon;
    native.Icon2 = second.icon;
    native.Title = first.title;
    native.Title2 = second.title;
    native.Decription = first.description;
    native.Decription2 = second.description;
    native.ButtonTxt = first.button;
    native.ButtonTxt2 = second.button;

    auto& video = controllers.AddComponent<kestrion::TapsellVideo>();
    video.TAPSELL_KEY = ads.appKey;
    video.ZONE_ID = ads.Zone("coinVideo");
    video.CoinTxt = coinText;
    // The video component also gets the native one, so both must be made here, native first.
    video.TapsellNativeScript = native;
    video.RiwardCoin = AddSoundSource(
        controllers, "RiwardCoin", engine.Service<engine::AudioClips>().Get(engine::Sound::Coin));
    ui::Button(offers, "CoinVideoButton", ads.Text("coinVideo"), {{0, 90}, {480, 90}},
               look.Colour("accent"), look.Colour("text"), {&video, "Request", {}});
    engine::Text& state =
        ui::Label(offers, "VideoState", "", {{0, 10}, {560, 50}}, 24, look.Colour("coin"));
    // The notice line starts hidden and empty; showing it is left to the video component, which
    // holds it through its state field.
    state.gameObject().SetActive(false);
    video.state = state;
    // Same place and size as CoinVideoButton, so once shown it covers the button while a video
    // loads. If the button moves, this must move with it.
    engine::Image& loading =
        ui::Panel(offers, "VideoLoading", {{0, 90}, {480, 90}}, look.Colour("panel"));
    ui::Label(loading.gameObject(), "Text", look.Text("loading"), {{0, 0}, {460, 60}}, 26,
              look.Colour("text"));
    loading.gameObject().SetActive(false);
    video.loading = loading.gameObject();
}

} // namespace scenes
