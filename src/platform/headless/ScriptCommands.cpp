// The script command table. Each entry is a usage text and what the command does; `kestrion
// --help` prints the table, so adding a command here documents it too.
#include "platform/ads/AdOutcomes.h"
#include "platform/android/StoragePermission.h"
#include "platform/headless/SceneDump.h"
#include "platform/headless/ScriptArgs.h"
#include "platform/headless/ScriptExpectations.h"
#include "platform/headless/ScriptGestures.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/ScriptedContacts.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>

namespace headless {

using namespace engine;

namespace {

// Splits the word at its last dot, so in "A.B.Method" the target is "A.B" and the handler
// "Method". The handler is looked for on the resolved object first, then on the components of its
// game object.
void CallHandler(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 2);
    const std::string& path = line.words[1];
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) throw ScriptError{"name the handler as Component.Method"};
    std::string method = path.substr(dot + 1);
    // Resolve reads its target from a line, so it gets a copy with the method name cut off. The
    // original line still supplies the argument.
    ScriptLine head = line;
    head.words[1] = path.substr(0, dot);
    Target t = r.Resolve(head, 1);
    Object* owner = t.object;
    const HandlerInfo* h = owner ? owner->Type().FindHandler(method) : nullptr;
    if (!h) {
        // The first component with a handler of that name wins, in the order of components().
        if (auto go = t.gameObject())
            for (const auto& c : go->components())
                if ((h = c->Type().FindHandler(method))) {
                    // The owner must change along with the handler: invoke has to receive the
                    // object whose type the handler was found on.
                    owner = c.get();
                    break;
                }
    }
    if (!h) throw ScriptError{"no handler " + method + " on " + Where(t)};
    Value arg;
    // The argument is demanded only from a handler that takes one; otherwise arg stays a default
    // Value. It is a single word, so a value with spaces, such as a colour, has to be quoted.
    if (h->arg != ValueKind::None) {
        Need(line, 3);
        arg = ParseFor(h->arg, line.words[2], method);
    }
    h->invoke(*owner, arg);
}

// A target without a button is a script error, but a button that refuses the press only prints a
// note and the script goes on, as a player may well tap a disabled button.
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
    // Read before the target is examined, so a bad number is an error even when the control could
    // not be dragged.
    float value = Float(line, 2);
    if (auto* s = t.Find<Slider>()) {
        // SetValue is called only on a control the player could move. One that is inactive or not
        // interactable is left unchanged and noted in the output, without failing the script.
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

// The text is one word of the line, so text with spaces must be in quotes. A field that cannot be
// typed into keeps its content and produces a note.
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

// Writes the field directly, with none of the checks for an active or interactable widget that
// slide and type make. The words after the target are joined, so "set X.Y 1 0 0 1" gives a colour
// without quotes.
void SetField(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    Target t = r.Resolve(line, 1);
    if (!t.isProperty()) throw ScriptError{line.words[1] + " is not a field"};
    if (!t.Write(ParseFor(*t.property, JoinValue(line, 2))))
        throw ScriptError{line.words[1] + " cannot be set"};
}

// Shared by enter and collide, which differ only in the function passed as deliver. That function
// returns an error text, and an empty one means the contact was delivered.
void Contact(ScriptRunner& r, const ScriptLine& line,
             std::string (*deliver)(Engine&, GameObject&)) {
    Target t = r.Resolve(line, 1);
    GameObject* go = t.gameObject();
    if (!go) throw ScriptError{line.words[1] + " is not an object"};
    if (std::string error = deliver(r.engine(), *go); !error.empty()) throw ScriptError{error};
}

void Pref(ScriptRunner& r, const ScriptLine& line) {
    // The word count is raised in steps because the verbs differ in length: clear needs two words,
    // del three and set five.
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
    // The type word decides how the value is read as well as how it is stored: "5" is checked as
    // an int, a float or kept as text. Each number is checked before the setter is called, so a
    // bad one leaves the preference alone.
    if (type == "int")
        prefs.SetInt(key, Integer(line, 4));
    else if (type == "float")
        prefs.SetFloat(key, Float(line, 4));
    else if (type == "string")
        prefs.SetString(key, line.words[4]);
    else
        throw ScriptError{"pref type must be int, float or string"};
}

void RunUntilScene(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    if (line.words[1] != "scene") throw ScriptError{"until takes 'scene INDEX'"};
    int index = Integer(line, 2);
    // The deadline is taken from the clock at the start of this command, 20 s of unscaled time
    // further on: started at 5.0, it gives up once the clock is past 25.0.
    double limit = r.engine().time().unscaledTime + 20.0;
    // The scene is tested before a frame is run, so a scene that is already active costs no
    // frames.
    while (r.engine().scenes().GetActiveScene().buildIndex != index) {
        if (r.engine().time().unscaledTime > limit) {
            // Running out of time is a failed expectation recorded through Fail, not a ScriptError
            // like the bad arguments above.
            r.Fail(line, "scene " + std::to_string(index) + " within 20 s",
                   "scene " + std::to_string(r.engine().scenes().GetActiveScene().buildIndex));
            return;
        }
        r.Frames(1);
    }
}

void RunFrames(ScriptRunner& r, const ScriptLine& line) {
    int frames = Integer(line, 1);
    // Checked before any frame runs, so a mistyped count cannot keep the run busy for hours. Zero
    // is allowed and both limits are included.
    if (frames < 0 || frames > r.maxFrames())
        throw ScriptError{"frames takes 0 to " + std::to_string(r.maxFrames()) +
                          " (10 minutes of game time)"};
    r.Frames(frames);
}

void Wait(ScriptRunner& r, const ScriptLine& line) {
    double seconds = Number(line, 1);
    if (seconds < 0 || seconds > ScriptRunner::kMaxCommandSeconds)
        throw ScriptError{"wait takes 0 to 600 seconds (10 minutes of game time)"};
    // Adding up frame times may land a hair below the target; the 1e-9 keeps such rounding from
    // costing an extra frame. It also makes "wait 0" run no frames, since the clock is already
    // past the target.
    double until = r.engine().time().unscaledTime + seconds - 1e-9;
    while (r.engine().time().unscaledTime < until)
        r.Frames(1);
}

// A position on the 1280x720 reference screen, origin bottom left.
engine::Vector2 ScreenPoint(const ScriptLine& line, size_t i) {
    // Takes two words, x at i and y at i + 1. The edges belong to the screen, so 0 and 1280 or 720
    // are accepted.
    float x = Float(line, i), y = Float(line, i + 1);
    if (x < 0 || x > 1280 || y < 0 || y > 720)
        throw ScriptError{"a screen position is 0..1280 0..720 reference pixels"};
    return {x, y};
}

// Keeps a gesture under the same limit as wait. Zero seconds is accepted.
double GestureSeconds(const ScriptLine& line, size_t i) {
    double seconds = Number(line, i);
    if (seconds < 0 || seconds > ScriptRunner::kMaxCommandSeconds)
        throw ScriptError{"a gesture takes 0 to 600 seconds"};
    return seconds;
}

void DragCommand(ScriptRunner& r, const ScriptLine& line) {
    // Counted first so that a short line is reported as missing arguments before any range is
    // checked. C++ leaves the order of evaluating the arguments below open, so with several bad
    // words any of them may be the one named.
    Need(line, 6);
    Drag(r, ScreenPoint(line, 1), ScreenPoint(line, 3), GestureSeconds(line, 5));
}

void PinchCommand(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 6);
    // The words are X Y FROM TO SECONDS, so the two gaps sit at 3 and 4, between the centre and
    // the duration. A gap of 0 is accepted.
    float from = Float(line, 3), to = Float(line, 4);
    if (from < 0 || to < 0 || from > 1280 || to > 1280)
        throw ScriptError{"a pinch gap is 0 to 1280 pixels"};
    Pinch(r, ScreenPoint(line, 1), from, to, GestureSeconds(line, 5));
}

void Input(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    // Without the command word the count must be even: "input throttle 1 steer 0.5" has five
    // words, four of them in pairs.
    if ((line.words.size() - 1) % 2 != 0) throw ScriptError{"input takes NAME VALUE pairs"};
    // Each pair is applied before the next is read, so a bad value in a later pair is reported
    // after the earlier axes have been set.
    for (size_t i = 1; i + 1 < line.words.size(); i += 2)
        r.engine().input().SetAxis(line.words[i], Float(line, i + 1));
}

void Ad(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    if (line.words[1] != "next") throw ScriptError{"ad takes 'next OUTCOME'"};
    const std::string& kind = line.words[2];
    // Filled in completely before the Push at the end, so an unknown word throws without adding an
    // outcome.
    ads::AdOutcome o;
    if (kind == "fill")
        o.kind = ads::AdOutcome::Kind::Fill;
    else if (kind == "reward")
        o.kind = ads::AdOutcome::Kind::Reward;
    else if (kind == "close-early")
        o.kind = ads::AdOutcome::Kind::CloseEarly;
    else if (kind == "play")
        o.kind = ads::AdOutcome::Kind::Play;
    else if (kind == "error") {
        o.kind = ads::AdOutcome::Kind::Error;
        // The message is optional and a single word, so a longer one must be quoted; without it
        // the text is "error".
        o.message = line.words.size() > 3 ? line.words[3] : "error";
    } else
        throw ScriptError{"unknown advert outcome '" + kind + "'"};
    r.engine().Service<ads::AdOutcomes>().Push(o);
}

void Permission(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 2);
    // The answer is assigned, so a later permission command replaces an earlier one, unlike the
    // advert outcomes, which are pushed one by one.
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
    LocalDateTime d = DateTime(line, 1);
    // The new time is handed over together with the current realtimeSinceStartup, which ties it to
    // this moment of the run. A malformed date throws above, before the clock is touched.
    r.engine().clock().Set(DeviceClock::FromLocal(d), r.engine().time().realtimeSinceStartup);
}

// A load started now would queue behind the one under way and wait for it, which may never end
// (a loading screen that holds its scene until the player moves on).
void RefuseDuringALoad(ScriptRunner& r, const std::string& command) {
    if (r.engine().scenes().loading())
        throw ScriptError{command + " while a scene is loading: wait for it with 'until scene N'"};
}

void Load(ScriptRunner& r, const ScriptLine& line) {
    int index = Integer(line, 1);
    // Tested before the load check, so an unknown index is reported as such even while another
    // scene is loading.
    if (!r.engine().scenes().IsRegistered(index))
        throw ScriptError{"no scene has build index " + std::to_string(index)};
    RefuseDuringALoad(r, "load");
    r.engine().scenes().LoadSceneNow(index);
    // Runs a frame before the next script line is read, so the commands that follow meet the scene
    // after its first frame and not straight after the load.
    r.Frames(1);
}

void BootCommand(ScriptRunner& r, const ScriptLine&) {
    // Booting starts scene 0, so it is refused during a load for the same reason as the load
    // command, and it too ends with one frame.
    RefuseDuringALoad(r, "boot");
    r.Boot();
    r.Frames(1);
}

// Only prints to the script's output; it records neither a pass nor a failure.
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
    // Built on the first call and shared from then on. The key is the first word of a script line;
    // the entry holds the usage text that Help prints and the function to run. Functions with
    // another signature, such as Contact, are wrapped in a lambda.
    static const std::map<std::string, Command> table{
        {"pref", {"pref set KEY int|float|string VALUE | pref del KEY | pref clear", Pref}},
        {"load", {"load INDEX   (load a scene at once and run one frame)", Load}},
        {"boot", {"boot   (start at scene 0 as the game does)", BootCommand}},
        {"until",
         {"until scene INDEX   (frames until that scene is active; fails after 20 s)",
          RunUntilScene}},
        {"frames", {"frames N   (at most 10 minutes of game time)", RunFrames}},
        {"wait",
         {"wait SECONDS   (frames until that much unscaled time has passed, at most 600)", Wait}},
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
        {"drag",
         {"drag X Y TO_X TO_Y SECONDS   (one finger or the mouse across the screen, 1280x720 "
          "reference pixels from the bottom left)",
          DragCommand}},
        {"pinch",
         {"pinch X Y FROM TO SECONDS   (two fingers centred at X Y, FROM to TO pixels apart)",
          PinchCommand}},
        {"input",
         {"input NAME VALUE ...   (held driving inputs: throttle brake steer handbrake boost)",
          Input}},
        {"ad", {"ad next fill|error \"MESSAGE\"|close-early|reward|play", Ad}},
        {"permission", {"permission granted|denied|never", Permission}},
        {"clock", {"clock YYYY-MM-DDTHH:MM:SS   (the device's local clock)", Clock}},
        {"seed",
         {"seed N",
          [](ScriptRunner& r, const ScriptLine& l) {
              // Read through IntegerIn because the seed is an unsigned 32-bit number: Integer
              // would refuse everything above 2147483647, while this takes values up to
              // 4294967295.
              r.engine().random().Seed(static_cast<uint32_t>(IntegerIn(l, 1, 0, UINT32_MAX)));
          }}},
        {"expect",
         {"expect pref KEY VALUE|absent | text TARGET \"TEXT\" | active TARGET true|false | color "
          "TARGET R G B A | fill TARGET V | value TARGET V | field TARGET VALUE | scene INDEX | "
          "timescale V | log \"LINE\" | opened \"URL\" | shared \"TEXT\" | photos N   [~ "
          "TOLERANCE]",
          Expect}},
        {"dump", {"dump prefs|scene|log", Dump}},
    };
    return table;
}

std::string ScriptRunner::Help(const std::map<std::string, Command>& added) {
    // A map keeps its keys sorted, so the help lists the added and the built-in commands together
    // in alphabetical order, whatever their order in the table.
    std::map<std::string, Command> all = added;
    // insert leaves existing keys alone, so where an added command has the name of a built-in one,
    // the added usage text is shown.
    all.insert(Commands().begin(), Commands().end());
    std::ostringstream out;
    out << "Script commands (one a line; a # at the start of a word starts a comment; strings in\n"
           "double quotes, with \\\" \\\\ and \\n inside):\n";
    for (const auto& [name, command] : all)
        out << "  " << command.usage << "\n";
    out << "Targets: Component.Field, Component.Field[i], Component#n (n-th active, from 0),\n"
           "  /Root/Child scene paths; an object target goes on with a component or field name,\n"
           "  e.g. GamePlayMAnager.CurrentCar.Rigidbody.isKinematic.\n";
    return out.str();
}

} // namespace headless
