// Desktop forms of the Android intents.
#include "platform/android/Intents.h"

#include "platform/android/Clipboard.h"
#include "platform/android/UrlOpener.h"
#include "platform/engine/Engine.h"

#include <fstream>

namespace android {

namespace {
// A JSON string literal, enough for the outbox's own lines.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\')
            out += '\\', out += static_cast<char>(c);
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else
            out += static_cast<char>(c);
    }
    return out + "\"";
}
} // namespace

std::filesystem::path Intents::outboxPath() const {
    return engine_.application().persistentDataPath / "outbox.jsonl";
}

void Intents::Share(const ShareIntent& intent) {
    shared_.push_back(intent);
    engine_.log().Info("Share: " + intent.mimeType +
                       (intent.attachment.empty() ? "" : " " + intent.attachment.string()));
    std::ofstream out(outboxPath(), std::ios::app);
    out << "{\"title\":" << Quote(intent.chooserTitle) << ",\"subject\":" << Quote(intent.subject)
        << ",\"text\":" << Quote(intent.text) << ",\"type\":" << Quote(intent.mimeType)
        << ",\"file\":" << Quote(intent.attachment.string()) << "}\n";
    // Another app would receive the text and the file: on the desktop the player pastes the
    // text where they like and finds the file selected in its folder.
    if (!intent.text.empty()) engine_.Service<Clipboard>().SetText(intent.text);
    if (!intent.attachment.empty()) engine_.Service<UrlOpener>().Reveal(intent.attachment);
}

void Intents::ScanMediaFile(const std::filesystem::path& file) {
    scanned_.push_back(file);
    engine_.log().Info("Media scan: file:" + file.string());
}

void Intents::EditInStoreApp(const std::string& dataUri, const std::string& storePackage) {
    engine_.log().Info("Store intent: " + dataUri + " (" + storePackage + ")");
    const std::string& page = engine_.application().storePageUrl;
    if (!page.empty()) engine_.Service<UrlOpener>().Open(page);
}

} // namespace android
