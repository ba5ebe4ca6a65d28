// Building, running and closing the full-screen video.
#include "platform/ads/RewardedAdPlayer.h"

#include "platform/ads/AdPictures.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/text/RtlShaper.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace ads {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Builds a full-screen advert out of ordinary UI objects and runs it as a timed animation. Open
// creates the widgets and keeps references to the moving ones; Update then advances the clock,
// redraws them and reports the reward once at full length. The advert stays up after that until
// Close, which reports the closing and destroys the whole tree. The caller attaches its callbacks
// to the player that Open returns.
KES_REFLECT(RewardedAdPlayer) {
    t.Field("durationSeconds", &RewardedAdPlayer::durationSeconds);
    t.Property<double>("elapsedSeconds", [](RewardedAdPlayer& p) { return p.elapsedSeconds(); });
    t.Property<bool>("rewarded", [](RewardedAdPlayer& p) { return p.rewarded(); });
    t.Property<int>("secondsLeft", [](RewardedAdPlayer& p) { return p.secondsLeft(); });
    t.Handler("Close", &RewardedAdPlayer::Close);
    t.Handler("OpenLink", &RewardedAdPlayer::OpenLink);
}

namespace {

constexpr float kRunnerY = -170;

GameObject& Widget(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    GameObject& go = parent.CreateChild(std::move(name));
    go.AddComponent<engine::RectTransform>().Place(position, size);
    return go;
}

engine::Image& Panel(GameObject& parent, std::string name, Vector2 position, Vector2 size,
                     Color colour) {
    auto& image = Widget(parent, std::move(name), position, size).AddComponent<engine::Image>();
    image.color = colour;
    return image;
}

engine::Text& Label(GameObject& parent, std::string name, std::string text, Vector2 position,
                    Vector2 size, int fontSize, Color colour) {
    auto& label = Widget(parent, std::move(name), position, size).AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = colour;
    // Text does not take the pointer, so a press on a caption reaches the button face beneath it.
    label.raycastTarget = false;
    return label;
}

// The handler is bound by name, so it must match one registered in the reflection block above.
engine::Button& Press(engine::Image& face, RewardedAdPlayer& player, const char* handler) {
    auto& button = face.gameObject().AddComponent<engine::Button>();
    button.onClick.Bind(player, handler);
    return button;
}

} // namespace

RewardedAdPlayer& RewardedAdPlayer::Open(engine::Engine& engine, const HouseVideo& video,
                                         double durationSeconds) {
    GameObject& root = engine.world().activeScene().CreateObject("RewardedAdvert");
    root.AddComponent<engine::RectTransform>().Fill();
    auto& player = root.AddComponent<RewardedAdPlayer>();
    player.durationSeconds = durationSeconds;
    // Held for as long as the advert is open; Close and OnDestroy both release it.
    player.hold_.emplace(engine.time());

    // The whole screen takes the pointer, so nothing under the advert is pressed.
    Panel(root, "Back", {0, 0}, {1280, 720}, {0.02f, 0.02f, 0.03f, 1});
    auto& picture = Widget(root, "Picture", {0, 40}, {1280, 640}).AddComponent<engine::RawImage>();
    // Painted at 320 by 160 and shown at 1280 by 640: the same 2:1 shape, so the motif is scaled
    // by four without distortion.
    picture.texture = PaintPicture(video.picture, 320, 160, "AdvertPicture");
    picture.raycastTarget = false;
    const Color white{1, 1, 1, 1}, shade{0, 0, 0, 0.55f};
    engine::Image& strip = Panel(root, "TextStrip", {0, -255}, {1280, 210}, shade);
    strip.raycastTarget = false;
    Label(strip.gameObject(), "Title", text::ShapeForDisplay(video.title), {0, 50}, {1200, 70}, 46,
          white);
    Label(strip.gameObject(), "Text", text::ShapeForDisplay(video.text), {0, -15}, {1200, 50}, 28,
          {0.9f, 0.9f, 0.9f, 1});
    // An advert without a link gets no link button at all.
    if (!video.link.empty()) {
        engine::Image& link =
            Panel(strip.gameObject(), "Link", {0, -70}, {520, 48}, video.picture.accent);
        Label(link.gameObject(), "Label", video.link, {0, 0}, {500, 44}, 22, {0, 0, 0, 1});
        Press(link, player, "OpenLink");
    }

    engine::Image& runner = Panel(root, "Runner", {-600, kRunnerY}, {90, 44}, video.picture.accent);
    runner.raycastTarget = false;
    Panel(runner.gameObject(), "Cabin", {-8, 26}, {46, 22}, video.picture.accent).raycastTarget =
        false;
    player.runner_ = runner.gameObject().GetComponent<engine::RectTransform>();

    engine::Image& ring = Panel(root, "Ring", {570, 290}, {96, 96}, {1, 1, 1, 0.85f});
    ring.fillMethod = engine::Image::FillMethod::Radial360;
    ring.raycastTarget = false;
    player.ring_ = ring;
    player.countdown_ = Label(root, "Countdown", "", {570, 290}, {96, 96}, 40, {0, 0, 0, 1});

    engine::Image& close = Panel(root, "CloseButton", {-580, 300}, {80, 80}, {0, 0, 0, 0.7f});
    Label(close.gameObject(), "Label", "X", {0, 0}, {80, 80}, 40, white);
    Press(close, player, "Close");
    // Sets the runner, ring and countdown now, so they do not show their unset state before the
    // first regular update.
    player.Update();
    return player;
}

int RewardedAdPlayer::secondsLeft() const {
    // Rounds up, so a 15 second video reads 15 at the start and 1 at 14.2 seconds. The small
    // subtraction keeps a rounding error from lifting an exact 10 to 11; past the end the result
    // is held at 0.
    return std::max(0, static_cast<int>(std::ceil(durationSeconds - elapsed_ - 1e-9)));
}

void RewardedAdPlayer::Update() {
    if (closed_) return;
    // Unscaled time, so the video advances whatever the game's time scale is.
    elapsed_ += engine().time().unscaledDeltaTime;
    // Halfway through, at 7.5 of 15 seconds, this is 0.5: the runner stands at x = 0 and the ring
    // is half full. The clamp stops both at their end positions while the finished advert waits to
    // be closed.
    const float done = static_cast<float>(std::clamp(elapsed_ / durationSeconds, 0.0, 1.0));
    if (runner_) runner_->anchoredPosition = {-600 + 1200 * done, kRunnerY};
    if (ring_) ring_->SetFillAmount(1 - done);
    if (countdown_) countdown_->text = rewarded_ ? "OK" : std::to_string(secondsLeft());
    // The flag is set before the callback and never cleared, so the reward is reported at most
    // once per player.
    if (!rewarded_ && elapsed_ >= durationSeconds) {
        rewarded_ = true;
        if (countdown_) countdown_->text = "OK";
        if (onRewarded) onRewarded();
    }
}

// Closing early is allowed and reports only the close, with no reward. The flag comes first, so a
// second press or a call from within onClosed does nothing, and it also stops Update. The object
// is destroyed last, after the callback has run.
void RewardedAdPlayer::Close() {
    if (closed_) return;
    closed_ = true;
    hold_.reset();
    if (onClosed) onClosed();
    engine().Destroy(gameObject());
}

void RewardedAdPlayer::OnDestroy() {
    // After a normal Close the hold is already empty and this changes nothing. onClosed is not
    // called on this path.
    hold_.reset(); // its scene went away with the advert still open
}

// Following the link neither closes nor pauses the advert; the countdown goes on and the link can
// be pressed again.
void RewardedAdPlayer::OpenLink() {
    if (onLink) onLink();
}

} // namespace ads
