// The script loop: parse, dispatch, count.
#include "platform/headless/ScriptRunner.h"

#include "platform/headless/ScriptArgs.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace headless {

using namespace engine;

// Reads a script one line at a time, finds the command for each line and lets it act on the engine
// through this runner. Comparisons made with ExpectEqual end in Pass or Fail, which print the
// result line and keep the two counts. Those counts give the closing line and the exit status. A
// ScriptError thrown by a command stops the script at its line, and failed expectations let it go
// on.
ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out, double frameSeconds,
                           std::function<void()> boot)
    : engine_(engine), out_(out), frameSeconds_(frameSeconds), boot_(std::move(boot)),
      resolver_(engine) {}

int ScriptRunner::Run(std::istream& script) {
    std::string raw;
    int number = 0;
    while (std::getline(script, raw)) {
        ++number;
        ScriptLine line;
        std::string error;
        if (!ScriptLine::Parse(number, raw, line, error)) {
            out_ << "script error line " << number << ": " << error << "\n";
            return 2;
        }
        // Blank lines and pure comments have no words. Skipping them here is what makes words[0]
        // valid in the lookup below.
        if (line.words.empty()) continue;
        const Command* command = FindCommand(line);
        if (!command) {
            out_ << "script error line " << number << ": unknown command '" << line.words[0]
                 << "'\n";
            return 2;
        }
        try {
            command->run(*this, line);
        } catch (const ScriptError& e) {
            out_ << "script error line " << number << ": " << e.message
                 << " (usage: " << command->usage << ")\n";
            // Flushed before the early return, which also leaves out the "passed, failed" line:
            // only a script that ran to its end prints it.
            out_.flush();
            return 2;
        }
        out_.flush();
    }
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    return failed_ == 0 ? 0 : 1;
}

void ScriptRunner::AddCommand(std::string name, Command command) {
    added_[std::move(name)] = std::move(command);
}

// The most specific name wins: an added two-word command, then an added one-word command, then the
// built-in table. So an added "expect code" takes its own lines while other `expect` lines still
// reach the general command, and an added name can replace a built-in one. The line must have at
// least one word.
const ScriptRunner::Command* ScriptRunner::FindCommand(const ScriptLine& line) const {
    if (line.words.size() >= 2)
        if (auto it = added_.find(line.words[0] + " " + line.words[1]); it != added_.end())
            return &it->second;
    if (auto it = added_.find(line.words[0]); it != added_.end()) return &it->second;
    auto it = Commands().find(line.words[0]);
    return it == Commands().end() ? nullptr : &it->second;
}

void ScriptRunner::Frames(int n) {
    for (int i = 0; i < n; ++i)
        engine_.Frame(frameSeconds_);
}

void ScriptRunner::Pass(const ScriptLine& line) {
    ++passed_;
    out_ << "ok   line " << line.number << ": " << line.text << "\n";
}

void ScriptRunner::Fail(const ScriptLine& line, const std::string& expected,
                        const std::string& actual) {
    ++failed_;
    out_ << "FAIL line " << line.number << ": " << line.text << "\n     expected " << expected
         << ", got " << actual << "\n";
}

// Looks for ~ as the last word but one, so a line ending in "~ 0.5" allows a difference of 0.5.
// Without it the default 1e-4 applies.
double ScriptRunner::Tolerance(const ScriptLine& line) const {
    const auto& w = line.words;
    if (w.size() >= 2 && w[w.size() - 2] == "~") {
        double tolerance = Number(line, w.size() - 1);
        if (tolerance < 0) throw ScriptError{"the tolerance must not be negative"};
        return tolerance;
    }
    return 1e-4;
}

void ScriptRunner::ExpectEqual(const ScriptLine& line, const Value& expected, const Value& actual) {
    double a, b;
    bool equal;
    const int* wantInt = std::get_if<int>(&expected);
    const int* haveInt = std::get_if<int>(&actual);
    if (wantInt && haveInt) {
        // Exact unless the line allows a difference: a float holds no whole number past 2^24.
        const auto& w = line.words;
        bool tolerant = w.size() >= 2 && w[w.size() - 2] == "~";
        // Subtracting as doubles keeps two ints of opposite sign from overflowing; a double holds
        // every 32-bit int exactly.
        double difference = std::fabs(static_cast<double>(*wantInt) - *haveInt);
        equal = difference <= (tolerant ? Tolerance(line) : 0.0);
    } else if (AsNumber(expected, a) && AsNumber(actual, b)) {
        // Reached also when just one side is an int, so 3 against 3.00005 passes by default.
        equal = std::fabs(a - b) <= Tolerance(line);
    } else if (std::holds_alternative<Color>(expected) && std::holds_alternative<Color>(actual)) {
        Color x = std::get<Color>(expected), y = std::get<Color>(actual);
        double tol = Tolerance(line);
        // Each channel is held to the tolerance on its own, while vectors below are judged by the
        // distance between them.
        equal = std::fabs(x.r - y.r) <= tol && std::fabs(x.g - y.g) <= tol &&
                std::fabs(x.b - y.b) <= tol && std::fabs(x.a - y.a) <= tol;
    } else if (std::holds_alternative<Vector3>(expected) &&
               std::holds_alternative<Vector3>(actual)) {
        Vector3 x = std::get<Vector3>(expected), y = std::get<Vector3>(actual);
        equal = Vector3::Distance(x, y) <= Tolerance(line);
    } else {
        // Mixed or non-numeric kinds are equal when they print the same.
        equal = ToString(expected) == ToString(actual);
    }
    if (equal)
        Pass(line);
    else
        Fail(line, ToString(expected), ToString(actual));
}

// Turns a missing word or a failed lookup into a ScriptError, so commands can use the returned
// target without checking it for failure.
Target ScriptRunner::Resolve(const ScriptLine& line, size_t word) {
    if (word >= line.words.size()) throw ScriptError{"missing target"};
    std::string error;
    auto target = resolver_.Resolve(line.words[word], error);
    if (!target) throw ScriptError{error};
    return *target;
}

} // namespace headless
