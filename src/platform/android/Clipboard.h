// The system clipboard. The desktop backend installs the writer; without one (headless) the
// text is only kept, so scripts and tests can read what was copied.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace android {

class Clipboard {
public:
    explicit Clipboard(engine::Engine&) {}

    void SetText(const std::string& text) {
        last_ = text;
        if (write) write(text);
    }
    const std::string& text() const { return last_; }

    std::function<void(const std::string&)> write;

private:
    std::string last_;
};

} // namespace android
