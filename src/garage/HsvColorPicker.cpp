// The shared picker: two tiny textures give the gradients through filtering, the knobs follow
// the pointer, and every colour goes straight into the bound material.
#include "garage/HsvColorPicker.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Turns pointer drags into a colour and writes it to the bound material. Setup finds the widgets,
// builds the gradient textures, converts the input colour to hue, saturation and value, and
// creates the closures that do the work. Update then runs whichever closure _update holds: idle
// waits for a press, and dragH or dragSV follows the pointer until it is released. Both drags end
// in applySaturationValue, which mixes the four corner colours of the square and passes the result
// to the swatch, the material and the callback.
Color Scale(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
// A t of 0 gives `from` and 1 gives `to`. Nothing is clamped here, so the caller keeps t within 0
// to 1.
Color Blend(Color from, Color to, float t) {
    return Add(Scale(from, 1 - t), Scale(to, t));
}
// Compares the squared distance over all four channels, so rounding differences below about
// 0.00001 do not count as a change.
bool Same(Color a, Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
// The anchors move to the corner from which GetLocalMouse measures, so a pointer position can be
// used as the knob position unchanged.
void PlaceKnob(GameObject* knob, Vector2 local) {
    if (auto* rt = knob ? knob->GetComponent<engine::RectTransform>() : nullptr) {
        rt->anchorMin = rt->anchorMax = {0, 0}; // knobs live in the widget's bottom-left space
        rt->anchoredPosition = local;
    }
}
// The hue knob moves only up and down; its present x is read here and handed back to PlaceKnob.
float KnobX(GameObject* knob) {
    auto* rt = knob ? knob->GetComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition.x : 0.f;
}
// Cut from texel centre to texel centre, so filtering blends the stops smoothly.
void ShowTexture(GameObject* go, const std::shared_ptr<engine::Texture2D>& texture,
                 engine::Sprite::Cut cut) {
    if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) {
        image->sprite = std::make_shared<engine::Sprite>(texture->name, texture);
        image->sprite->cut = cut;
    }
}

} // namespace

namespace kestrion {

KES_REFLECT(HsvColorPicker) {
    t.Field("_color", &HsvColorPicker::_color);
    t.Field("maincolor", &HsvColorPicker::maincolor);
    t.Field("CarMat", &HsvColorPicker::CarMat);
    t.Field("SPMmtl", &HsvColorPicker::SPMmtl);
    t.Field("ReflectionSlider", &HsvColorPicker::ReflectionSlider);
    t.Field("Hue", &HsvColorPicker::Hue);
    t.Field("Saturation", &HsvColorPicker::Saturation);
    t.Field("Value", &HsvColorPicker::Value);
    t.Field("satvalGO", &HsvColorPicker::satvalGO);
    t.Field("satvalKnob", &HsvColorPicker::satvalKnob);
    t.Field("hueGO", &HsvColorPicker::hueGO);
    t.Field("hueKnob", &HsvColorPicker::hueKnob);
    t.Field("result", &HsvColorPicker::result);
    t.Field("satvalTex", &HsvColorPicker::satvalTex);
    t.Property<engine::Vector3>("hueSz", [](HsvColorPicker& p) {
        return engine::Vector3{p.hueSz.x, p.hueSz.y, 0};
    });
    t.Property<engine::Vector3>("satvalSz", [](HsvColorPicker& p) {
        return engine::Vector3{p.satvalSz.x, p.satvalSz.y, 0};
    });
    t.Property<Color>(
        "Color", [](HsvColorPicker& p) { return p.GetColor(); },
        [](HsvColorPicker& p, Color c) { p.SetColor(c); });
    t.Handler("UpdateSliderMat", &HsvColorPicker::UpdateSliderMat);
    t.Handler("SetRandomColor", &HsvColorPicker::SetRandomColor);
}

void HsvColorPicker::Start() {
    // The creation step, unless the garage already bound and set up the picker: a second
    // conversion would move the colour on again (the yellow stop is no pure yellow).
    if (!_update) UpdateSliderMat();
}

// Until Setup has run there is no step to call, hence the test.
void HsvColorPicker::Update() {
    if (_update) _update();
}

// Call this again after binding another CarMat, so that the knobs and gradients match its colour.
// With no material bound, the last maincolor is used.
void HsvColorPicker::UpdateSliderMat() {
    if (CarMat) maincolor = CarMat->GetColor(colorProperty_);
    Setup(maincolor);
}

// May be called repeatedly. Each call measures the widgets anew, writes the converted colour to
// the material at once and ends in idle, which drops a drag in progress. A widget resized later
// keeps its old size here until the next Setup.
void HsvColorPicker::Setup(Color inputColor) {
    satvalGO = GO("SaturationValue");
    satvalKnob = GO("SaturationValue/Knob");
    hueGO = GO("Hue");
    hueKnob = GO("Hue/Knob");
    result = GO("Result");

    // Hue runs from 0 to 6 and stop i stands at hue i. Stop 1 does not convert back to itself:
    // (0.9216 - 0.0157) / (1 - 0.0157) gives a hue of about 0.92, not 1.
    hueColors = {Color{1, 0, 0, 1}, Color{1, 0.92156863f, 0.015686275f, 1},
                 Color{0, 1, 0, 1}, Color{0, 1, 1, 1},
                 Color{0, 0, 1, 1}, Color{1, 0, 1, 1}};
    // Indexed as x + 2 * y, with saturation along x and value along y: two black corners at value
    // 0, then white, then the full hue. Only the last one changes with the hue.
    satvalColors = {Color::Black(), Color::Black(), Color::White(), hueColors[0]};

    // The previous Setup's textures and sprites go with these replacements.
    hueTex = std::make_shared<engine::Texture2D>(1, 7, "HueBar");
    // The seventh texel repeats the first stop (6 % 6 = 0), so the bar ends in the red it began
    // with.
    for (int i = 0; i < 7; ++i)
        hueTex->SetPixel(0, i, hueColors[i % 6]);
    hueTex->Apply();
    // The cut spans y 0.5 to 6.5, the centres of the first and last texels. That leaves six equal
    // sections, so the height on the bar is proportional to Hue.
    ShowTexture(hueGO, hueTex, {0, 0.5f, 1, 6});
    hueSz = GetWidgetSize(hueGO);

    satvalTex = std::make_shared<engine::Texture2D>(2, 2, "SaturationValue");
    ShowTexture(satvalGO, satvalTex, {0.5f, 0.5f, 1, 1});
    resetSatValTexture = [this] {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                satvalTex->SetPixel(x, y, satvalColors[x + 2 * y]);
        satvalTex->Apply();
    };
    resetSatValTexture();
    satvalSz = GetWidgetSize(satvalGO);

    RGBToHSV(inputColor, Hue, Saturation, Value);

    applyHue = [this] {
        // Hue 2.25 gives stop 2 and fraction 0.25, a quarter of the way from green to cyan. At the
        // very top Hue is 6: the index is held at 5 and the fraction becomes 1, which gives red
        // again.
        int i = std::clamp(static_cast<int>(Hue), 0, 5);
        float fraction = std::clamp(Hue - static_cast<float>(i), 0.f, 1.f);
        satvalColors[3] = Blend(hueColors[i], hueColors[(i + 1) % 6], fraction);
        resetSatValTexture();
    };
    applySaturationValue = [this] {
        float s = Saturation, v = Value;
        // Bilinear mix of the corners, the same sum that filtering shows on the square; the
        // weights add up to 1. With s and v at 0.5 and a red hue, each corner weighs 0.25 and the
        // result is (0.5, 0.25, 0.25).
        Color c =
            Add(Add(Scale(satvalColors[0], (1 - s) * (1 - v)), Scale(satvalColors[1], s * (1 - v))),
                Add(Scale(satvalColors[2], (1 - s) * v), Scale(satvalColors[3], s * v)));
        if (auto* image = result ? result->GetComponent<engine::Image>() : nullptr)
            image->color = c;
        maincolor = c;
        ApplyColorToMaterial();
        // The material is written every time, the callback runs only on a real change. It runs
        // before _color is updated, so GetColor still returns the previous colour inside it.
        if (!Same(c, _color)) {
            if (_onValueChange) _onValueChange(c);
            _color = c;
        }
    };
    // A press outside both widgets is ignored. A press inside one only selects the drag step,
    // which first runs on the next Update.
    idle = [this] {
        if (!PointerPressed()) return;
        Vector2 p;
        if (GetLocalMouse(hueGO, p))
            _update = dragH;
        else if (GetLocalMouse(satvalGO, p))
            _update = dragSV;
    };
    dragH = [this] {
        Vector2 p;
        // The result is ignored on purpose: once a drag has begun the pointer may leave the bar,
        // and the clamped position holds the knob at the edge.
        GetLocalMouse(hueGO, p);
        Hue = hueSz.y > 0 ? p.y / hueSz.y * 6.f : 0.f;
        applyHue();
        applySaturationValue();
        PlaceKnob(hueKnob, {KnobX(hueKnob), p.y});
        // Keep this last. Update is running the closure held in _update, and the assignment
        // destroys that copy. The release frame has already been applied by then.
        if (PointerReleased()) _update = idle;
    };
    dragSV = [this] {
        Vector2 p;
        GetLocalMouse(satvalGO, p);
        Saturation = satvalSz.x > 0 ? p.x / satvalSz.x : 0.f;
        Value = satvalSz.y > 0 ? p.y / satvalSz.y : 0.f;
        applySaturationValue();
        PlaceKnob(satvalKnob, p);
        if (PointerReleased()) _update = idle;
    };

    // The hue goes first, because it sets the corner colour that the saturation and value mix
    // reads.
    applyHue();
    applySaturationValue();
    PlaceKnob(satvalKnob, {Saturation * satvalSz.x, Value * satvalSz.y});
    PlaceKnob(hueKnob, {KnobX(hueKnob), Hue / 6.f * hueSz.y});
    _update = idle;
}

// The material is written before the handler is called, so the handler finds the new colour in
// place.
void HsvColorPicker::ApplyColorToMaterial() {
    if (CarMat) CarMat->SetColor(colorProperty_, maincolor);
    if (!followCabin_ || !SPMmtl) return;
    // Reached by name so the picker does not depend on the whole garage controller.
    if (const auto* hook = SPMmtl->Type().FindHandler("NissanCabinColorManager"))
        hook->invoke(*SPMmtl, engine::Value{3});
}

void HsvColorPicker::SetRandomColor() {
    // The engine's seeded source, so a scripted run repeats its colours.
    engine::Random& random = engine().random();
    auto channel = [&] { return static_cast<float>(random.Range(0, 1000)) / 1000.f; };
    float r = channel(), g = channel(), b = channel();
    Setup({r, g, b, 1});
}

// Hue comes out in sixths of the circle, 0 up to 6, not in degrees. The largest channel picks the
// section: red around 0, green around 2, blue around 4. A grey has no hue and gets 0.
void HsvColorPicker::RGBToHSV(Color color, float& h, float& s, float& v) {
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    float d = max - min;
    if (d == 0) {
        h = 0;
    } else if (color.r == max) {
        float x = (color.g - color.b) / d;
        // Wraps a negative hue to the end of the circle: for (1, 0, 0.5) x is -0.5, its floor term
        // is -1 and h becomes 5.5.
        h = x - 6.f * std::floor(x / 6.f);
    } else if (color.g == max) {
        h = (color.b - color.r) / d + 2.f;
    } else {
        h = (color.r - color.g) / d + 4.f;
    }
    // Black has a maximum of 0, so its saturation is set to 0 instead of dividing by it.
    s = max == 0 ? 0.f : d / max;
    v = max;
}

// Always fills `out`, held within the widget, and returns whether the pointer was really inside.
// The left and bottom edges count as inside, the right and top ones do not. A missing widget gives
// a default position and false.
bool HsvColorPicker::GetLocalMouse(GameObject* go, Vector2& out) const {
    auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return out = {}, false;
    engine::Rect r = rt->WorldRect();
    Vector2 local = PointerPosition() - Vector2{r.x, r.y};
    out = {std::clamp(local.x, 0.f, r.width), std::clamp(local.y, 0.f, r.height)};
    return local.x >= 0 && local.x < r.width && local.y >= 0 && local.y < r.height;
}

Vector2 HsvColorPicker::GetWidgetSize(GameObject* go) const {
    auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return {};
    engine::Rect r = rt->WorldRect();
    return {r.width, r.height};
}

GameObject* HsvColorPicker::GO(const std::string& name) const {
    engine::Transform* t = transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// While a finger is down the mouse is ignored. PointerReleased and PointerPosition choose their
// source the same way, so press, position and release agree.
bool HsvColorPicker::PointerPressed() const {
    const engine::Input& in = engine().input();
    if (in.touchCount() > 0) return in.GetTouch(0).phase == engine::Touch::Phase::Began;
    return in.GetMouseButtonDown(0);
}

bool HsvColorPicker::PointerReleased() const {
    const engine::Input& in = engine().input();
    if (in.touchCount() > 0) return in.GetTouch(0).phase == engine::Touch::Phase::Ended;
    return in.GetMouseButtonUp(0);
}

Vector2 HsvColorPicker::PointerPosition() const {
    const engine::Input& in = engine().input();
    return in.touchCount() > 0 ? in.GetTouch(0).position : in.mousePosition;
}

} // namespace kestrion
