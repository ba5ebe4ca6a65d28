// kestrion-server: serves the game's server time and gift codes, and manages the codes.
#include "server/lib/GiftCodeCommands.h"
#include "server/lib/OpenGiftCodeStore.h"
#include "server/lib/RewardServer.h"
#include "server/lib/ServerTime.h"

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// Turns a command line into one command and an exit code: 0 for success, 1 when a command fails, 2
// when the command line is refused. Parse only sorts words into positionals and options; main
// picks the command, and Expect checks the word count and option names before anything touches the
// database. The code commands pass their outcome through Report, while Serve reads the numeric
// options, starts the server and keeps the main thread waiting for a stop signal.
constexpr const char* kUsage =
    R"(usage: kestrion-server COMMAND [OPTIONS]

commands:
  serve [--host ADDR] [--port N] [--db DATABASE] [--tz ZONE] [--threads N]
        [--max-connections N] [--max-per-address N] [--request-timeout SECONDS]
        [--rate-limit PER_SECOND] [--burst N] [--quiet]
                          serve the server time and the gift codes until SIGINT or SIGTERM
                          (defaults: 127.0.0.1, port 8080, local time, 8 threads,
                          4096 connections, 64 of them from one address (0: no limit),
                          10 s for a request to arrive whole and be answered,
                          20 requests a second per client with bursts of 40;
                          --rate-limit 0 turns the limit off, --quiet the access log)
  add-code NAME VALUE     add a code: 1 to 32 lower-case letters and digits, worth
                          VALUE coins (1 to 2147483647)
  remove-code NAME        remove a code
  list-codes              list every code: name, value, open or used
  --help                  show this text
  --version               print the version

every command takes --db DATABASE (default: kestrion-server.db): the path of an SQLite
file, or a PostgreSQL connection string or URI (postgresql://USER@HOST/DBNAME, or
"host=HOST dbname=DBNAME ...") for a store shared by several servers; --threads is then
also the number of database connections, and --db-timeout SECONDS (default 2) bounds
every query
)";

constexpr const char* kDefaultDatabase = "kestrion-server.db";
constexpr int kDefaultPort = 8080;

// The command itself is positional 0, so `add-code spring 50` holds three. An option given twice
// keeps its last value: `--port 80 --port 81` leaves "81".
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options; // "--name" -> value ("" for switches)
};

bool IsSwitch(const std::string& name) {
    return name == "--quiet" || name == "--help" || name == "--version";
}

// Does not know which options exist: an unknown one is kept with its value for Expect to refuse. A
// word with a single dash counts as positional.
std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (!word.starts_with("--")) {
            arguments.positional.push_back(word);
        } else if (IsSwitch(word)) {
            arguments.options[word] = "";
        } else if (i + 1 < argc) {
            // The next word is the value even when it starts with a dash, so `--rate-limit -1`
            // arrives at the range check as "-1" and is refused there.
            arguments.options[word] = argv[++i];
        } else {
            std::fprintf(stderr, "kestrion-server: %s needs a value\n", word.c_str());
            return std::nullopt;
        }
    }
    return arguments;
}

// The whole text must be the number: "nan", "inf", "12x" and values out of range are refused.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text, Number low, Number high) {
    Number number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // std::from_chars skips no spaces and takes no plus sign, so " 80" and "+80" fail here, as
    // does an empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(number)) return std::nullopt;
    }
    if (!(number >= low && number <= high)) return std::nullopt;
    return number;
}

// Reads an option into target when present; false when it is present but out of range.
template <typename Number>
bool ReadNumber(const Arguments& arguments, const std::string& name, Number low, Number high,
                Number& target) {
    auto it = arguments.options.find(name);
    // An absent option leaves target alone, so the value it already holds is the default.
    if (it == arguments.options.end()) return true;
    auto number = ParseNumber(it->second, low, high);
    if (!number) {
        std::fprintf(stderr, "kestrion-server: %s must be from %s to %s\n", name.c_str(),
                     std::to_string(low).c_str(), std::to_string(high).c_str());
        return false;
    }
    target = *number;
    return true;
}

// Many connections need many descriptors; the soft limit is often far below what is allowed.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        // A process may raise its soft limit as far as the hard one without privileges. A failure
        // is ignored, and the server runs with the limit it had.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Blocks until SIGINT or SIGTERM. The signals are blocked first, before any server thread
// exists, so that every thread inherits the mask and only this wait receives them.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGINT);
        sigaddset(&signals_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    }
    // A signal that arrived after the constructor stays pending, so one sent during start-up ends
    // this wait at once.
    int Wait() const {
        int received = 0;
        sigwait(&signals_, &received);
        return received;
    }

private:
    sigset_t signals_;
};

// The order matters because of the threads: the time zone is set and the stop signals are blocked
// before the store and the server are built. Refused option values return 2 before that, and an
// exception from the store or the server returns 1.
int Serve(const Arguments& arguments, const std::string& database) {
    server::ServerOptions options;
    double databaseTimeoutSeconds = 2;
    options.port = kDefaultPort;
    if (auto host = arguments.options.find("--host"); host != arguments.options.end())
        options.host = host->second;
    // The size_t calls name their type because the int bounds and the size_t target would
    // otherwise deduce two different types for Number. The chain stops at the first refused
    // option, so one message is printed. Port 0 is in range, as it asks for any free port.
    if (!ReadNumber(arguments, "--port", 0, 65535, options.port) ||
        !ReadNumber<size_t>(arguments, "--threads", 1, 1024, options.threadCount) ||
        !ReadNumber<size_t>(arguments, "--max-connections", 1, 1000000, options.maxConnections) ||
        !ReadNumber<size_t>(arguments, "--max-per-address", 0, 1000000,
                            options.maxConnectionsPerAddress) ||
        !ReadNumber(arguments, "--request-timeout", 1, 3600, options.requestTimeoutSeconds) ||
        !ReadNumber(arguments, "--rate-limit", 0.0, 1e6, options.rateLimitPerSecond) ||
        !ReadNumber(arguments, "--burst", 1.0, 1e6, options.rateLimitBurst) ||
        !ReadNumber(arguments, "--db-timeout", 0.1, 3600.0, databaseTimeoutSeconds))
        return 2;
    options.accessLog = !arguments.options.contains("--quiet");
    if (auto zone = arguments.options.find("--tz"); zone != arguments.options.end()) {
        if (!server::UseTimeZone(zone->second)) {
            std::fprintf(stderr, "kestrion-server: unknown time zone %s\n", zone->second.c_str());
            return 2;
        }
    }
    RaiseDescriptorLimit();
    StopSignals stopSignals;
    try {
        // One database connection for each answering thread, since a thread runs one store call at
        // a time. The timeout is rounded to whole milliseconds: the smallest accepted value, 0.1,
        // becomes 100.
        server::PostgresSettings settings{
            .connections = options.threadCount,
            .timeout = std::chrono::milliseconds(std::lround(databaseTimeoutSeconds * 1000))};
        server::RewardServer rewardServer(server::OpenGiftCodeStore(database, settings), options);
        // With `--port 0` only this result tells the real port, so the message below prints it and
        // not options.port.
        int port = rewardServer.Start();
        std::fprintf(stderr, "kestrion-server: serving gift codes from %s on http://%s:%d\n",
                     server::DescribeGiftCodeStore(database).c_str(), options.host.c_str(), port);
        // Requests are answered on the server's own threads meanwhile. Leaving the block destroys
        // rewardServer, which stops serving before the process exits.
        int signal = stopSignals.Wait();
        std::fprintf(stderr, "kestrion-server: stopping on %s\n", strsignal(signal));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrion-server: %s\n", e.what());
        return 1;
    }
}

int Report(const server::CommandOutcome& outcome) {
    std::fputs(outcome.message.c_str(), outcome.ok ? stdout : stderr);
    return outcome.ok ? 0 : 1;
}

// The count includes the command word. The loop goes through all options before the usage is
// printed, so one run names each unknown one; a wrong count alone gives just the usage.
bool Expect(const Arguments& arguments, size_t positionalCount,
            std::initializer_list<const char*> allowedOptions) {
    bool ok = arguments.positional.size() == positionalCount;
    for (const auto& [name, value] : arguments.options) {
        bool allowed = false;
        for (const char* option : allowedOptions)
            allowed = allowed || name == option;
        if (!allowed) {
            std::fprintf(stderr, "kestrion-server: unknown option %s\n", name.c_str());
            ok = false;
        }
    }
    if (!ok) std::fputs(kUsage, stderr);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    auto arguments = Parse(argc, argv);
    if (!arguments) return 2;
    // Tested before the command is looked at, so `serve --help` prints the text and starts
    // nothing.
    if (arguments->options.contains("--help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (arguments->options.contains("--version")) {
        std::printf("kestrion-server %s\n", KESTRION_VERSION);
        return 0;
    }
    if (arguments->positional.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = arguments->positional.front();
    const auto& positional = arguments->positional;
    std::string database = kDefaultDatabase;
    if (auto db = arguments->options.find("--db"); db != arguments->options.end())
        database = db->second;

    if (command == "serve") {
        if (!Expect(*arguments, 1,
                    {"--host", "--port", "--db", "--db-timeout", "--tz", "--threads",
                     "--max-connections", "--max-per-address", "--request-timeout", "--rate-limit",
                     "--burst", "--quiet"}))
            return 2;
        return Serve(*arguments, database);
    }
    if (command == "add-code") {
        // Once this passes there are exactly three positionals, so indexes 1 and 2 below exist.
        if (!Expect(*arguments, 3, {"--db"})) return 2;
        return Report(server::AddGiftCode(database, positional[1], positional[2]));
    }
    if (command == "remove-code") {
        if (!Expect(*arguments, 2, {"--db"})) return 2;
        return Report(server::RemoveGiftCode(database, positional[1]));
    }
    if (command == "list-codes") {
        if (!Expect(*arguments, 1, {"--db"})) return 2;
        return Report(server::ListGiftCodes(database));
    }
    std::fprintf(stderr, "kestrion-server: unknown command %s\n", command.c_str());
    std::fputs(kUsage, stderr);
    return 2;
}
