// A display for the window tests: the one in $DISPLAY when it works, otherwise a private Xvfb
// (1280x720x24) started for this test process on a free display number and stopped with it.
// Tests skip when neither can be had.
#pragma once

#include "platform/desktop/DesktopBackend.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace desktop_test {

class VirtualDisplay {
public:
    static bool Ensure() {
        static VirtualDisplay display;
        return display.usable_;
    }

    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    VirtualDisplay() { usable_ = desktop::DisplayAvailable() || StartXvfb(); }

    bool StartXvfb() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                              "1280x720x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            pid_ = -1;
            close(fds[0]);
            return false;
        }
        // Xvfb writes the display number it took once it is ready for clients.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) return false;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return desktop::DisplayAvailable();
    }

    pid_t pid_ = -1;
    bool usable_ = false;
};

} // namespace desktop_test

#define KES_REQUIRE_DISPLAY()                                                                      \
    do {                                                                                           \
        if (!desktop_test::VirtualDisplay::Ensure()) GTEST_SKIP() << "no display and no Xvfb";     \
    } while (0)
