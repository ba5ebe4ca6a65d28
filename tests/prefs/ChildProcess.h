// Running part of a test in a child process, where it may give up root for an ordinary user
// (root ignores file modes) or mount a small disk of its own that vanishes with it. The child
// reports back as named fields.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace prefs_test {

// Named text fields; the separators are control characters no field holds.
class Report {
public:
    void Set(const std::string& name, const std::string& value) { fields_[name] = value; }
    void Set(const std::string& name, long long value) { Set(name, std::to_string(value)); }
    std::string operator[](const std::string& name) const {
        auto it = fields_.find(name);
        return it == fields_.end() ? "(missing)" : it->second;
    }
    bool Has(const std::string& name) const { return fields_.contains(name); }
    std::string Encode() const {
        std::string out;
        for (const auto& [name, value] : fields_)
            out += name + '\x1f' + value + '\x1e';
        return out;
    }
    static Report Decode(const std::string& text) {
        Report r;
        size_t start = 0;
        for (size_t end; (end = text.find('\x1e', start)) != std::string::npos; start = end + 1) {
            size_t split = text.find('\x1f', start);
            if (split == std::string::npos || split > end) break;
            r.Set(text.substr(start, split - start), text.substr(split + 1, end - split - 1));
        }
        return r;
    }

private:
    std::map<std::string, std::string> fields_;
};

// Runs `body` in a forked child; "crashed" is set when it did not end normally.
inline Report RunInChild(const std::function<Report()>& body) {
    int fds[2];
    if (pipe(fds) != 0) {
        Report r;
        r.Set("crashed", "no pipe");
        return r;
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Report r;
        try {
            r = body();
        } catch (const std::exception& e) {
            r.Set("crashed", std::string("exception: ") + e.what());
        }
        std::string out = r.Encode();
        for (size_t done = 0; done < out.size();) {
            ssize_t n = write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Report r = Report::Decode(text);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        r.Set("crashed", "child status " + std::to_string(status));
    return r;
}

// The user the child acts as when it runs as root: file modes bind it.
constexpr uid_t kUnprivilegedId = 65534;

// In the child: act as an ordinary user from now on (while root, only the effective ids change,
// so BecomeRootAgain can mend what the test broke). A no-op when not root: modes bind us anyway.
inline void ActAsOrdinaryUser() {
    if (getuid() != 0) return;
    if (setegid(kUnprivilegedId) != 0 || seteuid(kUnprivilegedId) != 0)
        throw std::runtime_error("cannot take an ordinary user's ids");
}
inline void BecomeRootAgain() {
    if (getuid() != 0) return;
    if (seteuid(0) != 0 || setegid(0) != 0) throw std::runtime_error("cannot become root again");
}

// In the child: a tmpfs of `bytes` over `dir` in a mount namespace of its own, so nothing is
// left mounted whatever happens. Empty on success, else why it cannot be done here.
inline std::string MountSmallDisk(const std::filesystem::path& dir, size_t bytes) {
    if (getuid() != 0) {
        uid_t uid = getuid();
        gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return std::string("no user namespace: ") + std::strerror(errno);
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    } else if (unshare(CLONE_NEWNS) != 0) {
        return std::string("no mount namespace: ") + std::strerror(errno);
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("cannot make mounts private: ") + std::strerror(errno);
    std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    return {};
}

// Writes to `path` until the disk refuses; returns the bytes written.
inline size_t FillDisk(const std::filesystem::path& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return 0;
    std::string block(4096, 'f');
    size_t total = 0;
    for (ssize_t n; (n = write(fd, block.data(), block.size())) > 0;)
        total += static_cast<size_t>(n);
    // The last partial page too: a disk with a few bytes left is not full for a small write.
    for (ssize_t n; (n = write(fd, block.data(), 1)) > 0;)
        total += static_cast<size_t>(n);
    close(fd);
    return total;
}

} // namespace prefs_test
