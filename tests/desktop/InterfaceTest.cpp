// The interface the way a player meets it, without a window: what is drawn where and on top,
// fill amounts and button looks, and what a pointer press, drag or typing does.
#include "platform/desktop/TouchTracker.h"
#include "platform/desktop/UiPainter.h"
#include "platform/desktop/UiPointer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

#include "SampleScenes.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using testing_support::TestEngine;

class DesktopInterface : public ::testing::Test {
protected:
    DesktopInterface() : canvas_(sample_scenes::AddCanvas(e.scene())) {}

    engine::Image& ImageAt(Rect r, Color c = Color::White(), engine::GameObject* parent = nullptr) {
        return sample_scenes::AddImage(parent ? *parent : canvas_, "Image", r, c);
    }
    template <class T> T& ControlAt(Rect r) { return ImageAt(r).gameObject().AddComponent<T>(); }
    // Area covered by the batch's triangles.
    static float Area(const desktop::UiBatch& batch) {
        float area = 0;
        const auto& v = batch.vertices();
        for (size_t i = 0; i + 2 < v.size(); i += 3)
            area += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                              (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) /
                    2;
        return area;
    }
    desktop::UiBatch Paint() {
        desktop::UiBatch batch;
        desktop::UiPainter(&pointer, nullptr).Paint(desktop::CollectUi(e->world()), 0, batch);
        return batch;
    }
    int clicks = 0;
    void CountClicks(engine::Button& b) {
        b.onClick.AddListener([this](const engine::Value&) { ++clicks; });
    }

    TestEngine e;
    engine::GameObject& canvas_;
    desktop::UiPointer pointer{*e};
};

TEST_F(DesktopInterface, DrawsActiveObjectsInHierarchyOrderWithLaterSiblingsOnTop) {
    auto& back = ImageAt({0, 0, 100, 100}, {1, 0, 0, 1});
    auto& child = ImageAt({10, 10, 20, 20}, {0, 1, 0, 1}, &back.gameObject());
    auto& front = ImageAt({50, 50, 100, 100}, {0, 0, 1, 1});
    auto& hidden = ImageAt({0, 0, 10, 10}, {1, 1, 0, 1}, &front.gameObject());
    hidden.gameObject().SetActive(false);
    (void)child;

    desktop::UiBatch batch = Paint();
    std::vector<uint8_t> order;
    for (size_t i = 0; i < batch.vertices().size(); i += 6) // one quad each
        order.push_back(batch.vertices()[i].r ? 1 : batch.vertices()[i].g ? 2 : 3);
    EXPECT_EQ(order, (std::vector<uint8_t>{1, 2, 3}));

    // The hit test sees the same stack: the front image wins where they overlap.
    auto nodes = desktop::CollectUi(e->world());
    EXPECT_EQ(desktop::HitTest(nodes, {60, 60})->object, &front.gameObject());
    EXPECT_EQ(desktop::HitTest(nodes, {15, 15})->object, &child.gameObject());
    front.raycastTarget = false; // a picture that lets presses through
    EXPECT_EQ(desktop::HitTest(nodes, {60, 60})->object, &back.gameObject());
    EXPECT_EQ(desktop::HitTest(nodes, {500, 500}), nullptr);
}

TEST_F(DesktopInterface, AnOpaqueFullScreenPictureHidesWhatLiesBelowIt) {
    ImageAt({0, 0, 100, 100}, {1, 0, 0, 1});
    auto& cover = ImageAt({0, 0, 1280, 720}, {0, 0, 0, 0.5f});
    ImageAt({10, 10, 50, 50}, {0, 1, 0, 1});
    desktop::UiBatch batch;
    desktop::UiPainter painter(&pointer, nullptr);
    EXPECT_FALSE(painter.Paint(desktop::CollectUi(e->world()), 0, batch)); // see-through
    EXPECT_EQ(batch.vertices().size(), 18u);

    cover.color.a = 1;
    batch.Clear();
    EXPECT_TRUE(painter.Paint(desktop::CollectUi(e->world()), 0, batch));
    ASSERT_EQ(batch.vertices().size(), 12u); // the red square under the cover is left out
    EXPECT_EQ(batch.vertices().front().r, 0);
    EXPECT_EQ(batch.draws().front().opaque, true);
}

TEST_F(DesktopInterface, FillsBarsAndGaugesByTheirAmount) {
    using Fill = engine::Image::FillMethod;
    auto& image = ImageAt({100, 100, 200, 100});
    for (Fill method : {Fill::Horizontal, Fill::Vertical})
        for (float amount : {0.f, 0.1f, 0.3f, 0.5f, 0.9f, 1.f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(method)) + " " + std::to_string(amount));
            image.fillMethod = method;
            image.SetFillAmount(amount);
            EXPECT_NEAR(Area(Paint()), 200 * 100 * amount, 1.f);
        }
    // Radial fills sweep an angle; on a square every eighth of a turn covers an eighth of it.
    image.fillMethod = Fill::Radial360;
    auto* rect = image.gameObject().GetComponent<engine::RectTransform>();
    rect->sizeDelta = {200, 200};
    for (float amount : {0.f, 0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.f}) {
        SCOPED_TRACE(amount);
        image.SetFillAmount(amount);
        EXPECT_NEAR(Area(Paint()), 200 * 200 * amount, 1.f);
    }
    // Clockwise from the bottom: a quarter covers the lower left.
    image.SetFillAmount(0.25f);
    desktop::UiBatch quarter = Paint();
    for (const auto& v : quarter.vertices()) {
        EXPECT_LE(v.x, 200.01f);
        EXPECT_LE(v.y, 200.01f);
    }
}

TEST_F(DesktopInterface, ASpriteCutMapsItsTexelsOntoTheWholeRect) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    auto& image = ImageAt({100, 100, 200, 100});
    image.sprite = std::make_shared<engine::Sprite>("Square", texture);
    image.sprite->cut = {0.5f, 0.5f, 1, 1}; // texel centre to texel centre
    desktop::UiBatch batch = Paint();
    for (const auto& v : batch.vertices()) {
        EXPECT_FLOAT_EQ(v.x < 200 ? 0.25f : 0.75f, v.u);
        EXPECT_FLOAT_EQ(v.y < 150 ? 0.25f : 0.75f, v.v);
    }
    // A bar filled halfway shows the first half of the cut.
    image.fillMethod = engine::Image::FillMethod::Horizontal;
    image.SetFillAmount(0.5f);
    batch = Paint();
    for (const auto& v : batch.vertices())
        EXPECT_FLOAT_EQ(v.x < 150 ? 0.25f : 0.5f, v.u);
    image.sprite->cut = {};
    image.SetFillAmount(1);
    batch = Paint();
    for (const auto& v : batch.vertices())
        EXPECT_FLOAT_EQ(v.x < 200 ? 0.f : 1.f, v.u);
}

TEST_F(DesktopInterface, ButtonsLookPressedWhileHeldAndGreyWhenDisabled) {
    auto& button = ControlAt<engine::Button>({0, 0, 100, 100});
    auto colour = [&] { return Paint().vertices().front().r; };
    EXPECT_EQ(colour(), 255);
    pointer.Down(0, {50, 50});
    EXPECT_LT(colour(), 200);
    pointer.Move(0, {500, 500}); // slid off: no longer shown pressed
    EXPECT_EQ(colour(), 255);
    pointer.Up(0, {500, 500});
    button.interactable = false;
    desktop::UiBatch grey = Paint();
    EXPECT_LT(grey.vertices().front().r, 200);
    EXPECT_LT(grey.vertices().front().a, 200);
}

TEST_F(DesktopInterface, AClickPressesTheTopMostButtonWhenReleasedOnIt) {
    auto& below = ControlAt<engine::Button>({0, 0, 200, 200});
    auto& above = ControlAt<engine::Button>({0, 0, 100, 100});
    int belowClicks = 0;
    below.onClick.AddListener([&](const engine::Value&) { ++belowClicks; });
    CountClicks(above);
    // A label on the button is hit first and hands the press to its button.
    auto& label = above.gameObject().CreateChild("Label");
    label.AddComponent<engine::RectTransform>().Fill();
    label.AddComponent<engine::Text>().text = "OK";

    pointer.Down(0, {50, 50});
    pointer.Up(0, {52, 48});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 0);

    pointer.Down(0, {50, 50});
    pointer.Up(0, {150, 150}); // released elsewhere: no click
    pointer.Down(0, {150, 150});
    pointer.Up(0, {150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 1);

    above.interactable = false;
    pointer.Down(0, {50, 50});
    pointer.Up(0, {50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 1); // a disabled button still blocks what is under it

    // Touches are pointers of their own.
    above.interactable = true;
    pointer.Down(1, {50, 50});
    pointer.Down(2, {150, 150});
    pointer.Up(2, {150, 150});
    pointer.Up(1, {50, 50});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(belowClicks, 2);
}

TEST_F(DesktopInterface, DragsSetSliderAndScrollBarValues) {
    auto& slider = ControlAt<engine::Slider>({100, 0, 500, 40});
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> values;
    slider.onValueChanged.AddListener(
        [&](const engine::Value& v) { values.push_back(std::get<float>(v)); });
    pointer.Down(0, {350, 20}); // the middle of the track
    EXPECT_NEAR(slider.value(), 5, 0.01f);
    pointer.Move(0, {2000, 20});
    EXPECT_FLOAT_EQ(slider.value(), 10);
    pointer.Move(0, {-50, 20});
    EXPECT_FLOAT_EQ(slider.value(), 0);
    pointer.Up(0, {-50, 20});
    EXPECT_EQ(values.size(), 3u);
    slider.interactable = false;
    pointer.Down(0, {350, 20});
    EXPECT_FLOAT_EQ(slider.value(), 0);
    pointer.Up(0, {350, 20});

    // A horizontal page bar follows the drag by the distance moved, not by where it was grabbed.
    auto& pages = ControlAt<engine::Scrollbar>({0, 100, 1000, 50});
    pages.size = 0.5f;
    pointer.Down(0, {900, 120});
    EXPECT_FLOAT_EQ(pages.value(), 0);
    pointer.Move(0, {1150, 120}); // half of the 500 px travel
    EXPECT_NEAR(pages.value(), 0.5f, 1e-4f);
    pointer.Up(0, {1150, 120});
    // A tall bar runs bottom to top.
    auto& list = ControlAt<engine::Scrollbar>({1200, 200, 40, 400});
    list.size = 0.25f;
    pointer.Down(0, {1220, 250});
    pointer.Move(0, {1220, 400});
    EXPECT_NEAR(list.value(), 0.5f, 1e-4f);
    pointer.Up(0, {1220, 400});
}

TEST_F(DesktopInterface, TextFieldsFocusOnClickTakeTypingAndEndTheEditOnEnter) {
    auto& field = ControlAt<engine::InputField>({100, 100, 300, 60});
    field.characterLimit = 5;
    std::vector<std::string> changes, ends;
    field.onValueChanged.AddListener(
        [&](const engine::Value& v) { changes.push_back(std::get<std::string>(v)); });
    field.onEndEdit.AddListener(
        [&](const engine::Value& v) { ends.push_back(std::get<std::string>(v)); });

    pointer.TypeText("x"); // nothing has focus
    EXPECT_EQ(field.text(), "");
    pointer.Down(0, {200, 130});
    pointer.Up(0, {200, 130});
    ASSERT_EQ(pointer.focusedField(), &field);
    pointer.TypeText("\xD8\xB9\xD9\x84\xDB\x8C"); // three Persian letters
    pointer.TypeText("abc");                      // only two fit the limit
    pointer.Backspace();
    EXPECT_EQ(field.text(), "\xD8\xB9\xD9\x84\xDB\x8C"
                            "a");
    EXPECT_TRUE(ends.empty());
    pointer.Submit();
    EXPECT_EQ(pointer.focusedField(), nullptr);
    EXPECT_EQ(ends, std::vector<std::string>{field.text()});
    EXPECT_EQ(changes.size(), 3u);

    // Clicking somewhere else also ends an edit.
    auto& elsewhere = ControlAt<engine::Button>({600, 100, 100, 100});
    (void)elsewhere;
    pointer.Down(0, {200, 130});
    pointer.Up(0, {200, 130});
    pointer.Down(0, {650, 150});
    EXPECT_EQ(pointer.focusedField(), nullptr);
    EXPECT_EQ(ends.size(), 2u);
}

TEST(DesktopTouches, GoThroughTheirPhasesAcrossFrames) {
    using Phase = engine::Touch::Phase;
    engine::Input input;
    desktop::TouchTracker touches(input);
    auto phases = [&] {
        std::vector<std::pair<int, Phase>> out;
        for (const auto& t : input.touches)
            out.push_back({t.fingerId, t.phase});
        return out;
    };
    touches.BeginFrame();
    touches.Began(0, {10, 10});
    EXPECT_EQ(phases(), (std::vector<std::pair<int, Phase>>{{0, Phase::Began}}));
    touches.BeginFrame();
    EXPECT_EQ(phases(), (std::vector<std::pair<int, Phase>>{{0, Phase::Stationary}}));
    touches.Moved(0, {15, 12});
    touches.Moved(0, {20, 14});
    EXPECT_EQ(input.touches[0].phase, Phase::Moved);
    EXPECT_EQ(input.touches[0].deltaPosition, (Vector2{10, 4}));
    touches.BeginFrame();
    EXPECT_EQ(input.touches[0].deltaPosition, (Vector2{0, 0}));
    touches.Ended(0, {20, 14});
    EXPECT_EQ(input.touches[0].phase, Phase::Ended);
    touches.BeginFrame();
    EXPECT_TRUE(input.touches.empty());

    // A tap between two frames shows as Began, then Ended, never lost.
    touches.Began(1, {5, 5});
    touches.Ended(1, {6, 5});
    EXPECT_EQ(phases(), (std::vector<std::pair<int, Phase>>{{1, Phase::Began}}));
    touches.BeginFrame();
    EXPECT_EQ(phases(), (std::vector<std::pair<int, Phase>>{{1, Phase::Ended}}));
    EXPECT_EQ(input.touches[0].position, (Vector2{6, 5}));
    touches.BeginFrame();
    EXPECT_TRUE(input.touches.empty());
}

} // namespace
