// The paint pickers on their garage widget in a headless engine: conversions of loaded colours,
// knob drags with the mouse, the cabin hook and the textures each Setup builds.
#include "garage/CUIColorPicker.h"
#include "garage/CUIColorPickerWin.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/garage/ColorPickerWidget.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Vector2;
using kestrion::CUIColorPicker;
using kestrion::CUIColorPickerWin;

namespace {

// Compares the four channels, alpha included, within 1e-6 and attaches the label to a failure, so
// a table row or drag step can be told from its neighbours.
void ExpectColor(Color expected, Color actual, const std::string& what) {
    EXPECT_NEAR(expected.r, actual.r, 1e-6) << what;
    EXPECT_NEAR(expected.g, actual.g, 1e-6) << what;
    EXPECT_NEAR(expected.b, actual.b, 1e-6) << what;
    EXPECT_NEAR(expected.a, actual.a, 1e-6) << what;
}

// Counts the cabin calls the body picker makes on the garage controller.
class CabinProbe : public engine::Component {
    KES_COMPONENT(CabinProbe, engine::Component)
public:
    // Records the argument in call order and does nothing else, so a test can check both whether
    // the cabin was called and with which mode.
    void NissanCabinColorManager(int mode) { modes.push_back(mode); }
    std::vector<int> modes;
};
KES_REFLECT(CabinProbe) {
    // The string is what a call by name looks up. Renaming the method alone keeps the tests
    // working, but changing this string cuts the probe off from such calls.
    t.Handler("NissanCabinColorManager", &CabinProbe::NissanCabinColorManager);
}

class PickerFixture : public ::testing::Test {
protected:
    // Builds a new canvas, widget, material, probe and picker on every call. Earlier ones stay in
    // the scene, but the fixture's members then point at the latest set, so a test that calls this
    // twice checks the second picker from there on.
    template <class Picker> Picker& Make(Color materialColor) {
        auto& canvas = scenes::ui::Canvas(engine_.scene(), "Canvas");
        auto& root = scenes::garage::ColorPickerWidget(canvas, "Picker", {{0, 0}, {512, 512}});
        // Returns the corner of a child's world rectangle and hands its size back through the
        // reference. Tests add offsets to that corner, with y growing upwards.
        auto origin = [&](const char* path, Vector2& size) {
            engine::Rect r = root.transform()
                                 .Find(path)
                                 ->gameObject()
                                 .GetComponent<engine::RectTransform>()
                                 ->WorldRect();
            size = {r.width, r.height};
            return Vector2{r.x, r.y};
        };
        squareOrigin_ = origin("SaturationValue", squareSize_);
        hueOrigin_ = origin("Hue", hueSize_);
        material_ = std::make_shared<engine::Material>("Body", "Paint");
        // Both colour properties get the same start value, so one fixture serves the body picker,
        // which works on _BaseColor, and the window picker, which works on _DiffuseColor. It also
        // lets a test see that the other property was left alone.
        material_->SetColor("_BaseColor", materialColor);
        material_->SetColor("_DiffuseColor", materialColor);
        probe_ = &root.AddComponent<CabinProbe>();
        auto& picker = root.AddComponent<Picker>();
        // The material and the probe have to be assigned before the frame below, because the
        // picker loads its colour in that frame.
        picker.CarMat = material_;
        picker.SPMmtl = probe_;
        engine_.Frames(1); // Start reads the material
        return picker;
    }
    // One frame with the mouse at a screen point.
    void Mouse(Vector2 at, bool down, bool up) {
        auto& in = engine_->input();
        // The new mouse state is written after BeginFrame and before the engine frame, so the
        // picker's update sees exactly this position and these button edges.
        in.BeginFrame();
        in.mousePosition = at;
        in.mouseDown[0] = down;
        in.mouseUp[0] = up;
        // Held is derived from the release flag alone. A frame with neither press nor release
        // therefore counts as a held button, even if no press came before it.
        in.mouseHeld[0] = !up;
        engine_.Frames(1);
    }
    // Takes three frames: press at the start, move to the end while held, release at the end. The
    // result depends on the end point, while the start decides which widget owns the drag.
    void Drag(Vector2 from, Vector2 to) {
        Mouse(from, true, false);
        Mouse(to, false, false);
        Mouse(to, false, true);
    }

    testing_support::TestEngine engine_;
    std::shared_ptr<engine::Material> material_;
    // Not owned here: the widget's game object holds the component, and the next Make replaces
    // this pointer.
    CabinProbe* probe_ = nullptr;
    // Screen rects of the square and the hue bar.
    Vector2 squareOrigin_, squareSize_, hueOrigin_, hueSize_;
};

TEST_F(PickerFixture, LoadedColoursComeBackThroughHueSaturationValue) {
    struct Case {
        const char* name;
        Color loaded;
        // Hue runs from 0 to 6, one unit per sixth of the circle. For {0.25, 0.5, 0.5} the value
        // is the largest channel, 0.5, the saturation is (0.5 - 0.25) / 0.5 = 0.5, and equal green
        // and blue above red give hue 3.
        float hue, saturation, value;
        // What the picker writes back after loading. It differs from the loaded colour where alpha
        // was below 1, and for pure yellow, whose stop has slightly less green and a little blue.
        Color written;
    } cases[] = {
        {"pure yellow becomes the yellow stop",
         {1, 1, 0, 1},
         1,
         1,
         1,
         {1, 0.92156863f, 0.015686275f, 1}},
        {"grey unchanged, alpha 1", {0.4f, 0.4f, 0.4f, 0.25f}, 0, 0, 0.4f, {0.4f, 0.4f, 0.4f, 1}},
        {"black", {0, 0, 0, 1}, 0, 0, 0, {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}, 0, 1, 1, {1, 0, 0, 1}},
        {"magenta", {1, 0, 1, 1}, 5, 1, 1, {1, 0, 1, 1}},
        {"blue", {0, 0, 1, 0.5f}, 4, 1, 1, {0, 0, 1, 1}},
        {"dark half-saturated cyan", {0.25f, 0.5f, 0.5f, 1}, 3, 0.5f, 0.5f, {0.25f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        auto& picker = Make<CUIColorPicker>(c.loaded);
        EXPECT_NEAR(c.hue, picker.Hue, 1e-5) << c.name;
        EXPECT_NEAR(c.saturation, picker.Saturation, 1e-5) << c.name;
        EXPECT_NEAR(c.value, picker.Value, 1e-5) << c.name;
        ExpectColor(c.written, material_->GetColor("_BaseColor"), c.name);
        ExpectColor(c.written, picker.maincolor, c.name);
    }
}

TEST_F(PickerFixture, HueKnobEndsAndTheDragThatStartsInTheSquare) {
    auto& picker = Make<CUIColorPicker>({0, 0, 1, 1}); // blue: hue 4
    // The end point lies 50 above the bar, so the knob clamps to the top, hue 6, which shows the
    // same red as hue 0.
    Drag(hueOrigin_ + Vector2{20, 100}, hueOrigin_ + Vector2{20, hueSize_.y + 50});
    EXPECT_FLOAT_EQ(6.f, picker.Hue);
    ExpectColor({1, 0, 0, 1}, material_->GetColor("_BaseColor"), "top of the bar shows red");

    Drag(hueOrigin_ + Vector2{20, 100}, hueOrigin_ + Vector2{20, -80});
    EXPECT_FLOAT_EQ(0.f, picker.Hue);

    // Halfway between green and cyan, then a drag from the square over the hue bar.
    Drag(hueOrigin_ + Vector2{20, 10}, hueOrigin_ + Vector2{20, hueSize_.y * 2.5f / 6});
    // Read back instead of assumed, because the next check is that this exact number survives a
    // drag that ends over the bar.
    const float hue = picker.Hue;
    Drag(squareOrigin_ + Vector2{10, 10}, hueOrigin_ + Vector2{20, 30});
    EXPECT_FLOAT_EQ(hue, picker.Hue);
    EXPECT_FLOAT_EQ(1.f, picker.Saturation); // clamped at the square's right edge
    // The end point is measured from the hue bar's corner but divided by the square's height,
    // which works because both widgets share a bottom edge.
    EXPECT_NEAR(30 / squareSize_.y, picker.Value, 1e-6);
    // Hue 2.5 at full saturation is {0, 1, 0.5}. Scaling it by the value v gives {0, v, 0.5v}.
    ExpectColor({0, 30 / squareSize_.y, 0.5f * 30 / squareSize_.y, 1}, picker.maincolor,
                "green-cyan at low value");
}

TEST_F(PickerFixture, SaturationZeroIgnoresHueAndValueZeroIsBlack) {
    auto& picker = Make<CUIColorPicker>({1, 0, 0, 1});
    // The end point is 40 left of the square and halfway up, so saturation clamps to 0 while value
    // becomes 0.5. With no saturation the three channels equal the value.
    Drag(squareOrigin_ + Vector2{100, 100},
         squareOrigin_ + Vector2{-40, squareSize_.y / 2}); // S 0, V 0.5
    ExpectColor({0.5f, 0.5f, 0.5f, 1}, picker.maincolor, "grey at red");
    Drag(hueOrigin_ + Vector2{20, 10}, hueOrigin_ + Vector2{20, 200});
    ExpectColor({0.5f, 0.5f, 0.5f, 1}, picker.maincolor, "grey at another hue");
    // Ends 10 below the square with x well inside it, so black comes from value 0 while saturation
    // is above 0.
    Drag(squareOrigin_ + Vector2{100, 100}, squareOrigin_ + Vector2{200, -10}); // V 0
    ExpectColor({0, 0, 0, 1}, picker.maincolor, "value 0");
}

TEST_F(PickerFixture, PressOutsideStartsNoDragAndReleaseReturnsToIdle) {
    auto& picker = Make<CUIColorPicker>({0.2f, 0.6f, 0.3f, 1});
    const Color before = picker.maincolor;
    // The button goes down away from both widgets. Entering the square in the next frame while
    // still held must not pick up a drag.
    Mouse({50, 50}, true, false);
    Mouse(squareOrigin_ + Vector2{5, 5}, false, false);
    ExpectColor(before, picker.maincolor, "press outside both widgets");
    // A press that began moving in the square is only seen in its own frame.
    Mouse(squareOrigin_ + Vector2{5, 5}, false, true);
    // Held without a press edge, after a release: the picker has to wait for a new press even
    // though the pointer is over the square.
    Mouse(squareOrigin_ + Vector2{200, 200}, false, false);
    ExpectColor(before, picker.maincolor, "no press this frame");
}

TEST_F(PickerFixture, BodyPickerBringsTheCabinAlongAndTheWindowPickerTintsGlass) {
    Make<CUIColorPicker>({0.3f, 0.3f, 0.9f, 1});
    ASSERT_FALSE(probe_->modes.empty());
    // The number of cabin calls is left open, since it depends on how often the colour is applied.
    // What is fixed is that each recorded mode is 3.
    EXPECT_EQ(std::vector<int>(probe_->modes.size(), 3), probe_->modes);

    auto& glass = Make<CUIColorPickerWin>({0.1f, 0.2f, 0.3f, 1});
    // This is the probe of the second Make, so it says nothing about the calls the body picker
    // made on the first one.
    EXPECT_TRUE(probe_->modes.empty());
    Drag(squareOrigin_ + Vector2{10, 10}, squareOrigin_ + Vector2{128, 64});
    EXPECT_TRUE(probe_->modes.empty());
    ExpectColor(glass.maincolor, material_->GetColor("_DiffuseColor"), "glass tint");
    ExpectColor({0.1f, 0.2f, 0.3f, 1}, material_->GetColor("_BaseColor"), "body untouched");
}

TEST_F(PickerFixture, ScriptsSeeTheStateAndRunTheHandlersByName) {
    auto& picker = Make<CUIColorPickerWin>({0.2f, 0.4f, 0.8f, 1});
    const engine::TypeInfo& type = picker.Type();
    for (const char* name :
         {"_color", "maincolor", "CarMat", "SPMmtl", "ReflectionSlider", "Hue", "Saturation",
          "Value", "satvalGO", "hueKnob", "satvalTex", "hueSz", "Color"})
        EXPECT_NE(nullptr, type.FindProperty(name)) << name;
    const auto* color = type.FindProperty("Color");
    ASSERT_TRUE(color && color->set);
    // Goes through the reflected setter, as a script would, with no engine frame in between. The
    // yellow stop in the material shows that the write took effect at once.
    ASSERT_TRUE(color->set(picker, engine::Value{Color{1, 1, 0, 1}}));
    ExpectColor({1, 0.92156863f, 0.015686275f, 1}, material_->GetColor("_DiffuseColor"),
                "writing Color runs Setup");
    // The material changes behind the picker's back. Hue follows when the handler reads the
    // material again, and pure green gives 2.
    material_->SetColor("_DiffuseColor", {0, 1, 0, 1});
    type.FindHandler("UpdateSliderMat")->invoke(picker, {});
    EXPECT_NEAR(2.f, picker.Hue, 1e-6);
}

TEST_F(PickerFixture, EachSetupBuildsFreshTexturesAndRandomColoursStayBelowOne) {
    auto& picker = Make<CUIColorPicker>({1, 0, 0, 1});
    ASSERT_EQ(1, picker.hueTex->width());
    // Seven pixels are the stops for hue 0 to 6, so the last one repeats the first and the six
    // gaps between them cover the full circle.
    ASSERT_EQ(7, picker.hueTex->height());
    ExpectColor({1, 0, 0, 1}, picker.hueTex->GetPixel(0, 6), "the bar closes on red");
    // Weak pointers let the test watch the first textures without keeping them alive. They expire
    // once the picker and the images have let go of them.
    std::weak_ptr<engine::Texture2D> oldHue = picker.hueTex, oldSquare = picker.satvalTex;
    for (int i = 0; i < 300; ++i) {
        picker.SetRandomColor();
        for (float channel : {picker.maincolor.r, picker.maincolor.g, picker.maincolor.b})
            ASSERT_LT(channel, 1.f);
        ASSERT_NEAR(1.f, picker.maincolor.a, 1e-6);
    }
    EXPECT_TRUE(oldHue.expired());
    EXPECT_TRUE(oldSquare.expired());
    auto* image = picker.GO("SaturationValue")->GetComponent<engine::Image>();
    // The image has to show the very texture the picker holds now, otherwise the square would keep
    // drawing an earlier hue.
    EXPECT_EQ(picker.satvalTex, image->sprite->texture);
}

} // namespace
