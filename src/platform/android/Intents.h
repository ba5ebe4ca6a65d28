// Intents to other apps, desktop forms: a share is written to an outbox file in the profile
// folder (one JSON line each) and noted in the log, its text goes on the clipboard and an
// attached file is shown in the file manager; a gallery scan is noted in the log; an edit
// intent to the store app opens the store page address.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace android {

struct ShareIntent {
    std::string chooserTitle;
    std::string subject;
    std::string text;
    std::string mimeType = "text/plain";
    std::filesystem::path attachment; // empty when only text is shared
};

class Intents {
public:
    explicit Intents(engine::Engine& engine) : engine_(engine) {}

    void Share(const ShareIntent& intent);
    // ACTION_MEDIA_SCANNER_SCAN_FILE with data "file:" + path.
    void ScanMediaFile(const std::filesystem::path& file);
    // ACTION_EDIT to the store app with its details-page address; the desktop opens the store's
    // web page from the settings instead.
    void EditInStoreApp(const std::string& dataUri, const std::string& storePackage);

    const std::vector<ShareIntent>& shared() const { return shared_; }
    const std::vector<std::filesystem::path>& scanned() const { return scanned_; }
    std::filesystem::path outboxPath() const;

private:
    engine::Engine& engine_;
    std::vector<ShareIntent> shared_;
    std::vector<std::filesystem::path> scanned_;
};

} // namespace android
