// Interface widgets: value-change rules, bound handlers and presses.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestEngine;

namespace {

// Sets values and presses on interface widgets and checks which calls reach a bound component.
// Receiver stores the arguments it is given, in order, so a test sees both the number of calls and
// their values. Its methods are registered by name and the widgets' events are bound by that name.
// The last test uses the same type information to find and set a property, then turns text into
// typed values.
struct Receiver : Component {
    KES_COMPONENT(Receiver, Component)

public:
    std::vector<float> values;
    std::vector<int> ints;
    void OnValue(float v) { values.push_back(v); }
    void OnInt(int i) { ints.push_back(i); }
};
// Bindings find these methods by the text given here, so a name must match the one passed to Bind
// or BindDynamic.
KES_REFLECT(Receiver) {
    t.Handler("OnValue", &Receiver::OnValue);
    t.Handler("OnInt", &Receiver::OnInt);
}

TEST(Widgets, SliderNotifiesOnlyOnRealChangesWithinItsRange) {
    TestEngine e;
    auto& go = e.scene().CreateObject("ui");
    auto& r = go.AddComponent<Receiver>();
    auto& s = go.AddComponent<Slider>();
    s.minValue = 0;
    s.maxValue = 10;
    s.wholeNumbers = true;
    s.onValueChanged.BindDynamic(r, "OnValue");
    s.SetValue(3.4f); // rounds to 3
    s.SetValue(3.2f); // still 3: no call
    s.SetValue(42);   // clamps to 10
    s.SetValue(10);   // unchanged
    s.SetValueWithoutNotify(5);
    // Four SetValue calls give two notifications, because a value is rounded and clamped before it
    // is compared with the current one. The silent change to 5 shows in value() but not in this
    // list.
    EXPECT_EQ(r.values, (std::vector<float>{3, 10}));
    EXPECT_EQ(s.value(), 5);
}

TEST(Widgets, ButtonCallsBoundHandlersWithTheirArgumentsOnlyWhenPressable) {
    TestEngine e;
    auto& go = e.scene().CreateObject("ui");
    auto& r = go.AddComponent<Receiver>();
    auto& b = go.AddComponent<Button>();
    b.onClick.Bind(r, "OnInt", 3);
    // Binding the same handler again adds a second call and does not replace the first. The calls
    // follow the order of binding, 3 and then 1.
    b.onClick.Bind(r, "OnInt", 1);
    EXPECT_TRUE(b.Press());
    b.interactable = false;
    EXPECT_FALSE(b.Press());
    // Made pressable again, so that the inactive object alone is the reason the next press is
    // refused.
    b.interactable = true;
    go.SetActive(false);
    EXPECT_FALSE(b.Press());
    EXPECT_EQ(r.ints, (std::vector<int>{3, 1}));
}

TEST(Widgets, ImageFillAmountIsClamped) {
    TestEngine e;
    auto& img = e.scene().CreateObject("img").AddComponent<Image>();
    img.SetFillAmount(1.7f);
    EXPECT_EQ(img.fillAmount(), 1.f);
    img.SetFillAmount(-2);
    EXPECT_EQ(img.fillAmount(), 0.f);
}

TEST(Reflection, FieldsAndHandlersAreReachableByName) {
    TestEngine e;
    auto& go = e.scene().CreateObject("ui");
    auto& s = go.AddComponent<Slider>();
    // Raises the upper limit so that 42 lies inside the range and is not clamped when set through
    // the property.
    s.maxValue = 100;
    const PropertyInfo* p = s.Type().FindProperty("value");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->set(s, 42.f));
    EXPECT_EQ(s.value(), 42.f);
    EXPECT_NE(s.Type().FindProperty("enabled"), nullptr); // inherited from Component
    EXPECT_EQ(go.GetComponentByName("Slider"), &s);
    Value v;
    ASSERT_TRUE(ParseValue(ValueKind::Color, "1 0 0 1", v));
    EXPECT_EQ(std::get<Color>(v), Color(1, 0, 0, 1));
    // The whole text must be a number; the leading 12 is not enough.
    EXPECT_FALSE(ParseValue(ValueKind::Int, "12x", v));
}

} // namespace
