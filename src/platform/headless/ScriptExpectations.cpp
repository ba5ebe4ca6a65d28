// Expectations: preferences, widget texts, colours, fills and values, fields, the scene, the
// time scale, the log, the links opened, the shares sent and the pictures in the public folder.
#include "platform/headless/ScriptExpectations.h"

#include "platform/android/Intents.h"
#include "platform/android/UrlOpener.h"
#include "platform/headless/ScriptArgs.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace headless {

using namespace engine;

namespace {

void ExpectPref(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 4);
    const std::string& key = line.words[2];
    auto& prefs = r.engine().prefs();
    std::optional<prefs::Entry> found;
    // The entry is copied into found, so it stays usable after the loop over Entries() has ended.
    for (auto& e : prefs.Entries())
        if (e.key == key) found = e;
    const std::string expected = JoinValue(line, 3);
    if (!found) {
        // Only the bare word absent asks for a missing key. In quotes it is an ordinary text,
        // which a missing key does not match.
        if (expected == "absent" && !line.quoted[3])
            r.Pass(line);
        else
            r.Fail(line, expected, "absent");
        return;
    }
    switch (found->type) {
    case prefs::ValueType::Int:
    case prefs::ValueType::Float: {
        Value actual = found->type == prefs::ValueType::Int ? Value(found->i) : Value(found->f);
        Value want;
        // NumberValue throws on a word that is not a number. Here that means the stored value is
        // not what the script expected, so the error is caught and recorded as a failed
        // expectation with the actual number.
        try {
            want = NumberValue(line, 3);
        } catch (const ScriptError&) {
            return r.Fail(line, expected, ToString(actual)); // "absent", or a text
        }
        return r.ExpectEqual(line, want, actual);
    }
    case prefs::ValueType::String:
        return r.ExpectEqual(line, expected, found->s);
    }
}

// A target that names a value field is read as text whatever its kind; otherwise the first widget
// found supplies the text, in the order Text, InputField, TextMesh. The expected text is the
// single word 3, so it needs quotes if it has spaces.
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
    // A word that is not a boolean is a mistake in the script and throws; only a readable value
    // that differs becomes a failed expectation.
    if (!ParseValue(ValueKind::Bool, line.words[3], want))
        throw ScriptError{"expect true or false"};
    r.ExpectEqual(line, want, go->activeInHierarchy());
}

void ExpectColor(ScriptRunner& r, const ScriptLine& line) {
    // Seven words are the two leading ones, the target and four numbers. A tolerance can fill the
    // count, as in "expect color T 1 0 ~ 0.1", but JoinValue then leaves just "1 0" and ParseFor
    // refuses it for not having four numbers.
    Need(line, 7);
    Target t = r.Resolve(line, 2);
    Value want = ParseFor(ValueKind::Color, JoinValue(line, 3), "a colour (R G B A)");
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
    // Number gives a double even for "1", so a fill is compared with the tolerance and not exactly
    // as a whole number from NumberValue would be.
    r.ExpectEqual(line, Number(line, 3), image->fillAmount());
}

void ExpectValue(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 4);
    Target t = r.Resolve(line, 2);
    Value actual;
    // A field named by the target comes before any widget, so the number of a component can be
    // checked with the same command as a slider or scroll bar.
    if (IsValueField(t))
        actual = t.Read();
    else if (auto* s = t.Find<Slider>())
        actual = s->value();
    else if (auto* sb = t.Find<Scrollbar>())
        actual = sb->value();
    else
        throw ScriptError{"no value at " + line.words[2]};
    r.ExpectEqual(line, NumberValue(line, 3), actual);
}

void ExpectField(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 4);
    Target t = r.Resolve(line, 2);
    // There is no falling back to a widget here, unlike the text, colour and value checks: the
    // target itself must be a field.
    if (!t.isProperty()) throw ScriptError{line.words[2] + " is not a field"};
    std::string text = JoinValue(line, 3);
    Value actual = t.Read();
    // The field's kind decides how the expected words are read. A reference is compared by its
    // text form. Numbers go through NumberValue and not ParseFor, so "0.5" against an int field is
    // a mismatch and not a script error. The other kinds are parsed as the field's own kind.
    switch (t.property->kind) {
    case ValueKind::Object:
        return r.ExpectEqual(line, text, ToString(actual));
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::Double:
        return r.ExpectEqual(line, NumberValue(line, 3), actual);
    default:
        return r.ExpectEqual(line, ParseFor(*t.property, text), actual);
    }
}

void ExpectLog(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    const auto& lines = r.engine().log().lines();
    const std::string& want = line.words[2];
    // The search starts at the cursor and a match moves the cursor just behind the line found,
    // skipping those in between. With the log A, B, C, expecting B sets the cursor to 2; C can
    // still be matched afterwards, A cannot. A failure leaves the cursor where it was.
    for (size_t i = r.logCursor(); i < lines.size(); ++i)
        if (lines[i] == want) {
            r.logCursor() = i + 1;
            return r.Pass(line);
        }
    r.Fail(line, "a log line \"" + want + "\"",
           lines.size() > r.logCursor() ? "\"" + lines.back() + "\" last" : "no new line");
}

// Since the start of the run, exactly that link was asked to open.
void ExpectOpened(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    const auto& opened = r.engine().Service<android::UrlOpener>().opened();
    const std::string& want = line.words[2];
    // There is no cursor as for the log, so links may be checked in any order and the same one
    // more than once.
    if (std::find(opened.begin(), opened.end(), want) != opened.end()) return r.Pass(line);
    r.Fail(line, "the link \"" + want + "\"",
           opened.empty() ? "no link opened" : "\"" + opened.back() + "\" last");
}

// Since the start of the run, a share with exactly that text was sent.
void ExpectShared(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    const auto& shared = r.engine().Service<android::Intents>().shared();
    const std::string& want = line.words[2];
    // Searches the whole list on each call, so an earlier share still matches after later ones.
    for (const android::ShareIntent& s : shared)
        if (s.text == want) return r.Pass(line);
    r.Fail(line, "a share \"" + want + "\"",
           shared.empty() ? "nothing shared" : "\"" + shared.back().text + "\" last");
}

// The pictures in the public pictures folder.
void ExpectPhotos(ScriptRunner& r, const ScriptLine& line) {
    Need(line, 3);
    int count = 0;
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // an exception, so "expect photos 0" passes before the folder exists. Subfolders are not
    // entered, and the extension must be ".png" in lower case.
    for (const auto& entry :
         std::filesystem::directory_iterator(r.engine().application().screenshotFolder, ec))
        count += entry.is_regular_file() && entry.path().extension() == ".png";
    r.ExpectEqual(line, Integer(line, 2), count);
}

} // namespace

// Picks the check by the second word. Three words are the least an expectation can have; checks
// that need more count again themselves. Throughout, a line that cannot be understood throws
// ScriptError, while a value that differs is reported through the runner.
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
    if (what == "opened") return ExpectOpened(r, line);
    if (what == "shared") return ExpectShared(r, line);
    if (what == "photos") return ExpectPhotos(r, line);
    if (what == "scene")
        return r.ExpectEqual(line, Integer(line, 2),
                             r.engine().scenes().GetActiveScene().buildIndex);
    if (what == "timescale")
        return r.ExpectEqual(line, Number(line, 2), r.engine().time().timeScale);
    throw ScriptError{"unknown expectation '" + what + "'"};
}

} // namespace headless
