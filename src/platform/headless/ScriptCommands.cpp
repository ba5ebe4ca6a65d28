// The script command table. Each entry is a usage text and what the command does; `kestrion
// --help` prints the table, so adding a command here documents it too.
#include "platform/ads/AdOutcomes.h"
#include "platform/android/StoragePermission.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/headless/SceneDump.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/ScriptedContacts.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>

namespace headless {

using namespace engine;

namespace {

void Need(const ScriptLine& line, size_t words) {
    if (line.words.size() < words) throw ScriptError{"missing arguments"};
}

double Number(const ScriptLine& line, size_t i) {
    Need(line, i + 1);
    double d;
    Value v;
    if (!ParseValue(ValueKind::Double, line.words[i], v) || !AsNumber(v, d))
        throw ScriptError{"'" + line.words[i] + "' is not a number"};
    return d;
}

int Integer(const ScriptLine& line, size_t i) {
    double d = Number(line, i);
    if (d != std::floor(d)) throw ScriptError{"'" + line.words[i] + "' is not a whole number"};
    return static_cast<int>(d);
}

// The words from `first` on, without a trailing "~ TOLERANCE".
std::string JoinValue(const ScriptLine& line, size_t first) {
    size_t end = line.words.size();
    if (end >= 2 && line.words[end - 2] == "~") end -= 2;
    std::string s;
    for (size_t i = first; i < end; ++i)
        s += (i > first ? " " : "") + line.words[i];
    return s;
}

Value ParseFor(const PropertyInfo& p, const std::string& text) {
    Value v;
    if (!ParseValue(p.kind, text, v))
        throw ScriptError{"'" + text + "' is not a " + std::string(KindName(p.kind)) + " for " +
                          p.name};
    return v;
}

// A field that holds a widget reference reads as the widget, not as the reference's name.
bool IsValueField(const Target& t) {
    return t.isProperty() && t.property->kind != ValueKind::Object;
}

std::string Where(const Target& t) {
    if (auto go = t.gameObject()) return go->Path();
    return t.object ? t.object->Describe() : "?";
}

void CallHandler(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 2);
    const std::string& path = line.words[1];
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) throw ScriptError{"name the handler as Component.Method"};
    std::string method = path.substr(dot + 1);
    ScriptLine head = line;
    head.words[1] = path.substr(0, dot);
    Target t = r.Resolve(head, 1);
    Object* owner = t.object;
    const HandlerInfo* h = owner ? owner->Type().FindHandler(method) : nullptr;
    if (!h) {
        if (auto go = t.gameObject())
            for (const auto& c : go->components())
                if ((h = c->Type().FindHandler(method))) {
                    owner = c.get();
                    break;
                }
    }
    if (!h) throw ScriptError{"no handler " + method + " on " + Where(t)};
    Value arg;
    if (h->arg != ValueKind::None) {
        Need(line, 3);
        if (!ParseValue(h->arg, line.words[2], arg))
            throw ScriptError{"'" + line.words[2] + "' is not a " + KindName(h->arg) + " for " +
                              method};
    }
    h->invoke(*owner, arg);
}

void Press(ScriptRunner& r, const ScriptLine& line) {
    Target t = r.Resolve(line, 1);
    auto* button = t.Find<Button>();
    if (!button) throw ScriptError{"no button at " + line.words[1]};
    if (!button->Press())
        r.out() << "note line " << line.number << ": " << Where(t)
                << (button->isActiveAndEnabled() ? " is not interactable" : " is not active")
                << ", the press does nothing\n";
}

void Slide(ScriptRunner& r, const ScriptLine& line) {
    Target t = r.Resolve(line, 1);
    float value = static_cast<float>(Number(line, 2));
    if (auto* s = t.Find<Slider>()) {
        if (s->interactable && s->isActiveAndEnabled())
            s->SetValue(value);
        else
            r.out() << "note line " << line.number << ": " << Where(t) << " cannot be dragged\n";
    } else if (auto* sb = t.Find<Scrollbar>()) {
        if (sb->interactable && sb->isActiveAndEnabled())
            sb->SetValue(value);
        else
            r.out() << "note line " << line.number << ": " << Where(t) << " cannot be dragged\n";
    } else {
        throw ScriptError{"no slider or scroll bar at " + line.words[1]};
    }
}

void TypeText(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    Target t = r.Resolve(line, 1);
    auto* field = t.Find<InputField>();
    if (!field) throw ScriptError{"no input field at " + line.words[1]};
    if (field->interactable && field->isActiveAndEnabled())
        field->Type(line.words[2]);
    else
        r.out() << "note line " << line.number << ": " << Where(t) << " cannot be typed into\n";
}

void SetField(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    Target t = r.Resolve(line, 1);
    if (!t.isProperty()) throw ScriptError{line.words[1] + " is not a field"};
    if (!t.Write(ParseFor(*t.property, JoinValue(line, 2))))
        throw ScriptError{line.words[1] + " cannot be set"};
}

void Contact(ScriptRunner& r, const ScriptLine& line,
             std::string (*deliver)(Engine&, GameObject&)) {
    Target t = r.Resolve(line, 1);
    GameObject* go = t.gameObject();
    if (!go) throw ScriptError{line.words[1] + " is not an object"};
    if (std::string error = deliver(r.engine(), *go); !error.empty()) throw ScriptError{error};
}

void Pref(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 2);
    auto& prefs = r.engine().prefs();
    const std::string& verb = line.words[1];
    if (verb == "clear") return prefs.DeleteAll();
    Need(line, 3);
    const std::string& key = line.words[2];
    if (verb == "del") return prefs.DeleteKey(key);
    if (verb != "set") throw ScriptError{"pref takes set, del or clear"};
    Need(line, 5);
    const std::string& type = line.words[3];
    if (type == "int")
        prefs.SetInt(key, Integer(line, 4));
    else if (type == "float")
        prefs.SetFloat(key, static_cast<float>(Number(line, 4)));
    else if (type == "string")
        prefs.SetString(key, line.words[4]);
    else
        throw ScriptError{"pref type must be int, float or string"};
}

void RunUntilScene(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    if (line.words[1] != "scene") throw ScriptError{"until takes 'scene INDEX'"};
    int index = Integer(line, 2);
    double limit = r.engine().time().unscaledTime + 20.0;
    while (r.engine().scenes().GetActiveScene().buildIndex != index) {
        if (r.engine().time().unscaledTime > limit) {
            r.Fail(line, "scene " + std::to_string(index) + " within 20 s",
                   "scene " + std::to_string(r.engine().scenes().GetActiveScene().buildIndex));
            return;
        }
        r.Frames(1);
    }
}

void Wait(ScriptRunner& r, const ScriptLine& line) {
    double seconds = Number(line, 1);
    double until = r.engine().time().unscaledTime + seconds - 1e-9;
    while (r.engine().time().unscaledTime < until)
        r.Frames(1);
}

void Input(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    if ((line.words.size() - 1) % 2 != 0) throw ScriptError{"input takes NAME VALUE pairs"};
    for (size_t i = 1; i + 1 < line.words.size(); i += 2)
        r.engine().input().SetAxis(line.words[i], static_cast<float>(Number(line, i + 1)));
}

void Ad(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    if (line.words[1] != "next") throw ScriptError{"ad takes 'next OUTCOME'"};
    const std::string& kind = line.words[2];
    ads::AdOutcome o;
    if (kind == "fill")
        o.kind = ads::AdOutcome::Kind::Fill;
    else if (kind == "reward")
        o.kind = ads::AdOutcome::Kind::Reward;
    else if (kind == "close-early")
        o.kind = ads::AdOutcome::Kind::CloseEarly;
    else if (kind == "error") {
        o.kind = ads::AdOutcome::Kind::Error;
        o.message = line.words.size() > 3 ? line.words[3] : "error";
    } else
        throw ScriptError{"unknown advert outcome '" + kind + "'"};
    r.engine().Service<ads::AdOutcomes>().Push(o);
}

void Permission(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 2);
    auto& p = r.engine().Service<android::StoragePermission>();
    const std::string& a = line.words[1];
    if (a == "granted")
        p.answer = android::StoragePermission::Answer::Granted;
    else if (a == "denied")
        p.answer = android::StoragePermission::Answer::Denied;
    else if (a == "never")
        p.answer = android::StoragePermission::Answer::DeniedForGood;
    else
        throw ScriptError{"permission takes granted, denied or never"};
}

void Clock(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 2);
    LocalDateTime d;
    if (std::sscanf(line.words[1].c_str(), "%d-%d-%dT%d:%d:%d", &d.year, &d.month, &d.day, &d.hour,
                    &d.minute, &d.second) != 6)
        throw ScriptError{"clock takes YYYY-MM-DDTHH:MM:SS"};
    r.engine().clock().Set(DeviceClock::FromLocal(d), r.engine().time().realtimeSinceStartup);
}

// --- expectations ---

void ExpectPref(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 4);
    const std::string& key = line.words[2];
    auto& prefs = r.engine().prefs();
    std::optional<prefs::Entry> found;
    for (auto& e : prefs.Entries())
        if (e.key == key) found = e;
    const std::string expected = JoinValue(line, 3);
    if (!found) {
        if (expected == "absent" && !line.quoted[3])
            r.Pass(line);
        else
            r.Fail(line, expected, "absent");
        return;
    }
    switch (found->type) {
    case prefs::ValueType::Int:
    case prefs::ValueType::Float: {
        Value want;
        double actual = found->type == prefs::ValueType::Int ? found->i : found->f;
        if (!ParseValue(ValueKind::Double, expected, want))
            return r.Fail(line, expected, ToString(actual));
        return r.ExpectEqual(line, want, actual);
    }
    case prefs::ValueType::String:
        return r.ExpectEqual(line, expected, found->s);
    }
}

void ExpectText(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 4);
    Target t = r.Resolve(line, 2);
    std::string actual;
    if (IsValueField(t))
        actual = ToString(t.Read());
    else if (auto* text = t.Find<Text>())
        actual = text->text;
    else if (auto* field = t.Find<InputField>())
        actual = field->text();
    else if (auto* mesh = t.Find<TextMesh>())
        actual = mesh->text;
    else
        throw ScriptError{"no text at " + line.words[2]};
    r.ExpectEqual(line, line.words[3], actual);
}

void ExpectActive(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 4);
    Target t = r.Resolve(line, 2);
    GameObject* go = t.gameObject();
    if (!go) throw ScriptError{line.words[2] + " is not an object"};
    Value want;
    if (!ParseValue(ValueKind::Bool, line.words[3], want))
        throw ScriptError{"expect true or false"};
    r.ExpectEqual(line, want, go->activeInHierarchy());
}

void ExpectColor(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 7);
    Target t = r.Resolve(line, 2);
    Value want;
    if (!ParseValue(ValueKind::Color, JoinValue(line, 3), want))
        throw ScriptError{"expect R G B A"};
    Value actual;
    if (IsValueField(t))
        actual = t.Read();
    else if (auto* g = t.Find<Graphic>())
        actual = g->color;
    else if (auto* m = t.Find<TextMesh>())
        actual = m->color;
    else
        throw ScriptError{"no colour at " + line.words[2]};
    r.ExpectEqual(line, want, actual);
}

void ExpectFill(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 4);
    Target t = r.Resolve(line, 2);
    auto* image = t.Find<Image>();
    if (!image) throw ScriptError{"no image at " + line.words[2]};
    r.ExpectEqual(line, Number(line, 3), image->fillAmount());
}

void ExpectValue(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 4);
    Target t = r.Resolve(line, 2);
    Value actual;
    if (IsValueField(t))
        actual = t.Read();
    else if (auto* s = t.Find<Slider>())
        actual = s->value();
    else if (auto* sb = t.Find<Scrollbar>())
        actual = sb->value();
    else
        throw ScriptError{"no value at " + line.words[2]};
    r.ExpectEqual(line, Number(line, 3), actual);
}

void ExpectField(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 4);
    Target t = r.Resolve(line, 2);
    if (!t.isProperty()) throw ScriptError{line.words[2] + " is not a field"};
    std::string text = JoinValue(line, 3);
    Value actual = t.Read();
    switch (t.property->kind) {
    case ValueKind::Object:
        return r.ExpectEqual(line, text, ToString(actual));
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::Double:
        return r.ExpectEqual(line, Number(line, 3), actual);
    default:
        return r.ExpectEqual(line, ParseFor(*t.property, text), actual);
    }
}

void ExpectLog(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    const auto& lines = r.engine().log().lines();
    const std::string& want = line.words[2];
    for (size_t i = r.logCursor(); i < lines.size(); ++i)
        if (lines[i] == want) {
            r.logCursor() = i + 1;
            return r.Pass(line);
        }
    r.Fail(line, "a log line \"" + want + "\"",
           lines.size() > r.logCursor() ? "\"" + lines.back() + "\" last" : "no new line");
}

void Expect(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    const std::string& what = line.words[1];
    if (what == "pref") return ExpectPref(r, line);
    if (what == "text") return ExpectText(r, line);
    if (what == "active") return ExpectActive(r, line);
    if (what == "color") return ExpectColor(r, line);
    if (what == "fill") return ExpectFill(r, line);
    if (what == "value") return ExpectValue(r, line);
    if (what == "field") return ExpectField(r, line);
    if (what == "log") return ExpectLog(r, line);
    if (what == "scene")
        return r.ExpectEqual(line, Integer(line, 2),
                             r.engine().scenes().GetActiveScene().buildIndex);
    if (what == "timescale")
        return r.ExpectEqual(line, Number(line, 2), r.engine().time().timeScale);
    throw ScriptError{"unknown expectation '" + what + "'"};
}

void Dump(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 2);
    const std::string& what = line.words[1];
    if (what == "prefs")
        r.out() << DumpPrefs(r.engine()) << "\n";
    else if (what == "scene")
        r.out() << DumpScene(r.engine()) << "\n";
    else if (what == "log")
        r.out() << DumpLog(r.engine()) << "\n";
    else
        throw ScriptError{"dump takes prefs, scene or log"};
}

} // namespace

const std::map<std::string, ScriptRunner::Command>& ScriptRunner::Commands() {
    static const std::map<std::string, Command> table{
        {"pref", {"pref set KEY int|float|string VALUE | pref del KEY | pref clear", Pref}},
        {"load",
         {"load INDEX   (load a scene at once and run one frame)",
          [](ScriptRunner& r, const ScriptLine& l) {
              r.engine().scenes().LoadSceneNow(Integer(l, 1));
              r.Frames(1);
          }}},
        {"boot",
         {"boot   (start at scene 0 as the game does)",
          [](ScriptRunner& r, const ScriptLine&) {
              r.Boot();
              r.Frames(1);
          }}},
        {"until",
         {"until scene INDEX   (frames until that scene is active; fails after 20 s)",
          RunUntilScene}},
        {"frames",
         {"frames N", [](ScriptRunner& r, const ScriptLine& l) { r.Frames(Integer(l, 1)); }}},
        {"wait", {"wait SECONDS   (frames until that much unscaled time has passed)", Wait}},
        {"call", {"call Component.Method [ARG]", CallHandler}},
        {"set", {"set TARGET VALUE", SetField}},
        {"press", {"press TARGET   (a player's click on a button)", Press}},
        {"slide", {"slide TARGET VALUE   (drag a slider or scroll bar)", Slide}},
        {"type", {"type TARGET \"TEXT\"   (type into an input field)", TypeText}},
        {"enter",
         {"enter TARGET   (the player car's \"Player\" collider enters that trigger)",
          [](ScriptRunner& r, const ScriptLine& l) { Contact(r, l, EnterTrigger); }}},
        {"collide",
         {"collide TARGET   (the player car's \"Player\" collider hits that object)",
          [](ScriptRunner& r, const ScriptLine& l) { Contact(r, l, Collide); }}},
        {"input",
         {"input NAME VALUE ...   (held driving inputs: throttle brake steer handbrake boost)",
          Input}},
        {"ad", {"ad next fill|error \"MESSAGE\"|close-early|reward", Ad}},
        {"permission", {"permission granted|denied|never", Permission}},
        {"clock", {"clock YYYY-MM-DDTHH:MM:SS   (the device's local clock)", Clock}},
        {"seed",
         {"seed N",
          [](ScriptRunner& r, const ScriptLine& l) {
              r.engine().random().Seed(static_cast<uint32_t>(Integer(l, 1)));
          }}},
        {"expect",
         {"expect pref KEY VALUE|absent | text TARGET \"TEXT\" | active TARGET true|false | color "
          "TARGET R G B A | fill TARGET V | value TARGET V | field TARGET VALUE | scene INDEX | "
          "timescale V | log \"LINE\"   [~ TOLERANCE]",
          Expect}},
        {"dump", {"dump prefs|scene|log", Dump}},
    };
    return table;
}

std::string ScriptRunner::Help() {
    std::ostringstream out;
    out << "Script commands (one a line, # starts a comment, strings in double quotes):\n";
    for (const auto& [name, command] : Commands())
        out << "  " << command.usage << "\n";
    out << "Targets: Component.Field, Component.Field[i], Component#n (n-th active, from 0),\n"
           "  /Root/Child scene paths; an object target goes on with a component or field name,\n"
           "  e.g. GamePlayMAnager.CurrentCar.Rigidbody.isKinematic.\n";
    return out.str();
}

} // namespace headless
