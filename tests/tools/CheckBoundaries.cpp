// kestrion-boundaries: compiles every unit of src/ and server/ listed in compile_commands.json
// as far as the preprocessor (-E -H) and fails when one reaches an outside library its folder
// may not, directly or through another header. Run as a test: `kestrion-boundaries
// BUILD/compile_commands.json SOURCE_DIR`.
#include "tools/IncludeRules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <regex>
#include <thread>

namespace {

// Checks the include rules over a whole build: main reads the compile database, keeps the entries
// below src/ and server/, and turns each command into a preprocessor run. Worker threads take
// units from a shared counter, run them through the shell and hand the captured tree to the
// functions of boundaries. Reports are kept per unit and printed once the workers have joined, in
// order of file name. The exit code is 1 when a unit has a report and 2 when the input cannot be
// used.
struct Unit {
    std::string file; // relative to the source root
    std::string directory, command;
};

std::string ShellQuoted(const std::string& arg) {
    std::string quoted = "'";
    // The shell takes everything between single quotes literally except the quote itself, so each
    // quote closes the string, adds an escaped one and reopens it: it's becomes 'it'\''s'.
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The unit's compile command turned into a preprocessor run that prints its include tree.
std::string IncludeTreeCommand(const nlohmann::json& entry) {
    std::string command;
    if (entry.contains("command")) {
        command = entry["command"].get<std::string>();
    } else {
        for (const auto& arg : entry["arguments"])
            command += ShellQuoted(arg.get<std::string>()) + " ";
    }
    // Drops these flags with their argument, so "-c a.cpp -o a.o" keeps only "-c a.cpp" and the
    // run does not overwrite the build's own output. The \2 asks for the same quote, or none, on
    // both sides of the flag.
    static const std::regex output(R"((^|\s)('?)-(o|MF|MT|MQ)\2\s+\S+)");
    // The lookahead leaves the space after the flag unconsumed, so two such flags in a row both
    // match.
    static const std::regex depfile(R"((^|\s)'?-(MD|MMD)'?(?=\s|$))");
    command = std::regex_replace(command, output, " ");
    command = std::regex_replace(command, depfile, " ");
    // -H writes its tree to stderr, so 2>&1 is what brings it into the pipe.
    return command + " -E -H -o /dev/null 2>&1";
}

bool Run(const std::string& directory, const std::string& command, std::string& output) {
    std::string line = "cd " + ShellQuoted(directory) + " && " + command;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return false;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    return pclose(pipe) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrion-boundaries COMPILE_COMMANDS_JSON SOURCE_DIR\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "kestrion-boundaries: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::error_code error;
    // The trailing slash keeps a sibling such as /work/tree2 from passing as part of /work/tree.
    std::string root = std::filesystem::canonical(argv[2], error).string() + "/";
    // With exceptions off, malformed JSON gives a discarded value, which is no array and ends at
    // the check below.
    nlohmann::json entries = nlohmann::json::parse(in, nullptr, false);
    if (!entries.is_array()) {
        std::cerr << "kestrion-boundaries: " << argv[1] << " is not a compile database\n";
        return 2;
    }

    std::vector<Unit> units;
    for (const auto& entry : entries) {
        std::string file = entry.value("file", "");
        if (file.rfind(root, 0) != 0) continue;
        file.erase(0, root.size());
        if (file.rfind("src/", 0) != 0 && file.rfind("server/", 0) != 0) continue;
        units.push_back({file, entry.value("directory", "."), IncludeTreeCommand(entry)});
    }
    std::sort(units.begin(), units.end(), [](auto& a, auto& b) { return a.file < b.file; });
    if (units.empty()) {
        std::cerr << "kestrion-boundaries: no unit of src/ or server/ in " << argv[1] << "\n";
        return 2;
    }

    std::vector<std::string> reports(units.size());
    std::vector<char> failed(units.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        // next++ gives each index to one worker, so no two threads write the same report and no
        // lock is needed.
        for (size_t i; (i = next++) < units.size();) {
            std::string output;
            if (!Run(units[i].directory, units[i].command, output)) {
                failed[i] = 1;
                reports[i] = units[i].file + ": the preprocessor failed:\n" + output;
                continue;
            }
            for (const auto& b : boundaries::FindBreaches(
                     units[i].file, boundaries::ParseIncludeTree(output), root))
                reports[i] += units[i].file + " reaches " + b.library + " (" + b.header + ")" +
                              (b.through == b.header ? "" : " through " + b.through) + "\n";
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; max still gives two workers.
    std::vector<std::thread> workers(std::max(2u, std::thread::hardware_concurrency()));
    for (auto& w : workers)
        w = std::thread(work);
    for (auto& w : workers)
        w.join();

    int breaches = 0;
    // A unit counts once, however many lines its report holds.
    for (size_t i = 0; i < units.size(); ++i)
        if (!reports[i].empty()) {
            std::cout << reports[i];
            ++breaches;
        }
    std::cout << units.size() << " units checked, " << breaches << " with a fault\n";
    return breaches == 0 ? 0 : 1;
}
