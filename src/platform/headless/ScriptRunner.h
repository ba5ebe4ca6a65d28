// Runs a headless script: each line drives the game as a player or a test would, and every
// expectation prints one result line. The run ends with "N passed, M failed".
#pragma once

#include "platform/engine/Engine.h"
#include "platform/headless/ScriptLine.h"
#include "platform/headless/TargetResolver.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

namespace headless {

class ScriptRunner {
public:
    // `boot` starts the game the way the executable does (scene 0 and whatever it loads).
    ScriptRunner(engine::Engine& engine, std::ostream& out, double frameSeconds,
                 std::function<void()> boot);

    // 0 when every expectation passed, 1 when some failed, 2 on a script error.
    int Run(std::istream& script);
    int passed() const { return passed_; }
    int failed() const { return failed_; }

    struct Command {
        std::string usage;
        std::function<void(ScriptRunner&, const ScriptLine&)> run;
    };
    static const std::map<std::string, Command>& Commands();
    // Commands the program adds for services of its own (the built-in server, ...), keyed by
    // their first word, or by their first two words to add a kind to a command ("expect code").
    void AddCommand(std::string name, Command command);
    const Command* FindCommand(const ScriptLine& line) const;
    static std::string Help(const std::map<std::string, Command>& added = {});

    // The most game time one command may run: a longer wait is a mistake in the script, and
    // would look like a hang.
    static constexpr double kMaxCommandSeconds = 600;
    int maxFrames() const { return static_cast<int>(kMaxCommandSeconds / frameSeconds_ + 1e-9); }

    // Used by the commands.
    engine::Engine& engine() { return engine_; }
    std::ostream& out() { return out_; }
    void Frames(int n);
    void Pass(const ScriptLine& line);
    void Fail(const ScriptLine& line, const std::string& expected, const std::string& actual);
    // Compares as the line asks: two ints exactly and other numbers within 1e-4, unless the line
    // ends with "~ TOLERANCE".
    void ExpectEqual(const ScriptLine& line, const engine::Value& expected,
                     const engine::Value& actual);
    Target Resolve(const ScriptLine& line, size_t word);
    double Tolerance(const ScriptLine& line) const;
    void Boot() { boot_(); }
    size_t& logCursor() { return logCursor_; }
    double frameSeconds() const { return frameSeconds_; }

private:
    engine::Engine& engine_;
    std::ostream& out_;
    double frameSeconds_;
    std::function<void()> boot_;
    TargetResolver resolver_;
    std::map<std::string, Command> added_;
    int passed_ = 0, failed_ = 0;
    size_t logCursor_ = 0;
};

// A script line that cannot be carried out: reported with its line number, exit status 2.
struct ScriptError {
    std::string message;
};

} // namespace headless
