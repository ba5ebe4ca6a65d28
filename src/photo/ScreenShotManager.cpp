// Taking, moving, showing, saving, deleting and sharing a picture.
#include "photo/ScreenShotManager.h"

#include "platform/android/Intents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ScreenCapture.h"

#include <cstdio>
#include <fstream>

namespace kestrion {

namespace fs = std::filesystem;

namespace {
// Player texts, stored shaped in visual order with the folder in the middle.
constexpr char kSavedBefore[] = "!ﺪﺷ ﻩﺮﯿﺧﺫ (";
constexpr char kSavedAfter[] = ") ﺮﯿﺴﻣ ﺭﺩ ﺕﺎﺷ ﻦﯾﺮﮑﺳﺍ";
constexpr char kDeleted[] = "!ﺪﺷ ﻑﺬﺣ ﺕﺎﺷ ﻦﯾﺮﮑﺳﺍ";

// Lets the callers switch scene objects that may not be assigned.
void SetActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

KES_REFLECT(ScreenShotManager) {
    t.Field("temporaryFileName", &ScreenShotManager::temporaryFileName);
    t.Field("androidStoragePath", &ScreenShotManager::androidStoragePath);
    t.Field("persistentPosterPath", &ScreenShotManager::persistentPosterPath);
    t.Field("streamingAssetPosterPath", &ScreenShotManager::streamingAssetPosterPath);
    t.Field("SharingPath", &ScreenShotManager::SharingPath);
    t.Field("destPath", &ScreenShotManager::destPath);
    t.Field("IsMenu", &ScreenShotManager::IsMenu);
    t.Field("PrevewImage", &ScreenShotManager::PrevewImage);
    t.Field("ScreenShotprev", &ScreenShotManager::ScreenShotprev);
    t.Field("SaveDialogObj", &ScreenShotManager::SaveDialogObj);
    t.Field("SteerSlider", &ScreenShotManager::SteerSlider);
    t.Field("DarkSlider", &ScreenShotManager::DarkSlider);
    t.Field("AmplySlide", &ScreenShotManager::AmplySlide);
    t.Field("SShotBtn", &ScreenShotManager::SShotBtn);
    t.Field("Efects", &ScreenShotManager::Efects);
    t.Field("BackBtn", &ScreenShotManager::BackBtn);
    t.Field("GameLogo", &ScreenShotManager::GameLogo);
    t.Field("SaveDialogText", &ScreenShotManager::SaveDialogText);
    t.Field("ShareText", &ScreenShotManager::ShareText);
    t.Field("MoveFailedText", &ScreenShotManager::MoveFailedText);
    t.Field("shutterSound", &ScreenShotManager::shutterSound);
    t.Field("captureTimeoutSeconds", &ScreenShotManager::captureTimeoutSeconds);
    t.Handler("ScreenShoting", &ScreenShotManager::ScreenShoting);
    t.Handler("SaveScreenShot", &ScreenShotManager::SaveScreenShot);
    t.Handler("DeleteScreenShot", &ScreenShotManager::DeleteScreenShot);
    t.Handler("ScreenSharing", &ScreenShotManager::ScreenSharing);
    t.Handler("PlayShutterSound", &ScreenShotManager::PlayShutterSound);
}

// Each part is zero-padded to a fixed width: month 3 and day 5 give 0305, and 14:07:09 gives
// 1407-09. File names built from it therefore sort in time order.
std::string PhotoTimestamp(const engine::LocalDateTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d%02d-%02d%02d-%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

// The capture, the wait, the move and the fallback preview all build the path here, so they agree
// on one file.
std::string ScreenShotManager::TemporaryPath() const {
    return (engine().application().persistentDataPath / temporaryFileName).string();
}

void ScreenShotManager::ShowControls(bool shown) {
    // Outside the menu SteerSlider is left in whatever state it has.
    if (IsMenu) SetActive(SteerSlider, shown);
    for (auto* o : {&DarkSlider, &AmplySlide, &SShotBtn, &Efects, &BackBtn})
        SetActive(*o, shown);
}

void ScreenShotManager::ScreenShoting() {
    if (capturing_) return; // one picture at a time
    // The controls go and the logo comes on before the capture starts, so the picture shows the
    // logo without the buttons. Capture brings the controls back on both its success and its
    // failure path.
    ShowControls(false);
    SetActive(GameLogo, true);
    StartCoroutine(Capture());
}

// Runs one picture from start to end: capture to the temporary file, wait for it, move it to the
// pictures folder, then open the preview. A failed move still ends in a preview, from the
// temporary file; a capture that never arrives only shows the message and restores the screen.
engine::Routine ScreenShotManager::Capture() {
    capturing_ = true;
    co_await TakeTemporaryScreenshot();
    PlayShutterSound();
    // Passed by reference into the awaited routine. It lives in this coroutine's frame, which
    // stays alive across the wait.
    bool arrived = false;
    co_await WaitCaptureCompletion(arrived);
    std::string shown;
    if (arrived) {
        // An empty result means the move failed and the temporary file was left in place.
        destPath = MoveToExternalStorage();
        if (!destPath.empty()) {
            AddToAlbum(destPath);
            shown = destPath;
        } else {
            // The picture stays at the temporary path: the preview and share use it there.
            keptTimestamp_ = Now();
            shown = TemporaryPath();
            ShowMessage(MoveFailedText);
        }
    } else {
        engine().log().Warning("The screen capture did not arrive");
        ShowMessage(MoveFailedText);
    }
    if (!shown.empty()) {
        GetPictureAndShowIt(shown);
        // Sharing and deleting both work on this path, so they act on the picture the player is
        // looking at.
        SharingPath = shown;
    } else {
        // GetPictureAndShowIt would normally undo the capture layout; with nothing to show it has
        // to be done here.
        SetActive(GameLogo, false);
        ShowControls(true);
    }
    // Reached on the failure paths too, since they do not return early; otherwise no further
    // picture could be taken.
    capturing_ = false;
}

engine::Routine ScreenShotManager::TakeTemporaryScreenshot() {
    const std::string temporary = TemporaryPath();
    std::error_code ec;
    // A picture the folder refused last time gets another chance, under the name of the moment
    // it was taken, before it is replaced.
    if (!keptTimestamp_.empty() && fs::exists(temporary, ec)) {
        // This is the only retry. If the move fails again, the old picture is removed below to
        // make room for the new one.
        std::string moved = MoveTemporaryAs(keptTimestamp_);
        if (!moved.empty()) AddToAlbum(moved);
    }
    keptTimestamp_.clear();
    // The old file must be gone before the capture, because WaitCaptureCompletion takes the mere
    // existence of this path as the sign that the new picture has arrived.
    if (fs::exists(temporary, ec)) fs::remove(temporary, ec);
    // Lets the frame in which the controls were hidden finish before the capture is requested.
    co_await engine::EndOfFrame();
    engine().Service<engine::ScreenCapture>().CaptureScreenshot(temporary);
}

// The file appears whole (the capture writes beside it and moves it in); an exclusive open
// then confirms nobody still holds it.
engine::Routine ScreenShotManager::WaitCaptureCompletion(bool& arrived) {
    const std::string temporary = TemporaryPath();
    const double giveUp = engine().time().realtimeSinceStartup + captureTimeoutSeconds;
    // A write still under way is waited for however long it takes.
    auto late = [&] {
        // Both conditions are needed to give up. With a limit of 5 seconds, a wait that has lasted
        // 6 goes on while one write is pending and ends once none is.
        return engine().time().realtimeSinceStartup > giveUp &&
               engine().Service<engine::ScreenCapture>().pendingWrites() == 0;
    };
    co_await engine::WaitForSeconds(0.1);
    std::error_code ec;
    while (!fs::exists(temporary, ec)) {
        // Leaving here keeps the caller's arrived at false, which Capture reads as a failed
        // picture.
        if (late()) co_return;
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(0.1);
    // Existing is not enough: the file must also open for reading and writing before it is moved
    // and loaded.
    while (CheckFileInUse(temporary)) {
        if (late()) co_return;
        co_await engine::NextFrame();
    }
    arrived = true;
}

bool ScreenShotManager::CheckFileInUse(const std::string& filePath) {
    // Opening with in and out together neither creates nor empties the file, so the test leaves
    // the picture unchanged. Any failure to open counts as in use, including a missing file.
    std::fstream file(filePath, std::ios::in | std::ios::out | std::ios::binary);
    return !file.is_open();
}

std::string ScreenShotManager::Now() const {
    return PhotoTimestamp(engine::DeviceClock::ToLocal(engine().NowEpochSeconds()));
}

std::string ScreenShotManager::MoveToExternalStorage() {
    return MoveTemporaryAs(Now());
}

// Returns the new path, or an empty string with the temporary file still in place, so the caller
// can show it from there or try again later.
std::string ScreenShotManager::MoveTemporaryAs(const std::string& timestamp) {
    const fs::path folder = androidStoragePath;
    const fs::path temporary = TemporaryPath();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        engine().log().Warning("Cannot create the pictures folder " + folder.string());
        return {};
    }
    const fs::path picture = folder / ("Kestrion" + timestamp + ".png");
    // A link never replaces a file of the same name; across file systems a copy that refuses
    // to overwrite does the same.
    fs::create_hard_link(temporary, picture, ec);
    // A name already taken is not retried as a copy. Two pictures in the same second get the same
    // name: the first file stays, and the second move reports failure and leaves its picture at
    // the temporary path.
    if (ec && ec != std::errc::file_exists) {
        ec.clear();
        fs::copy_file(temporary, picture, fs::copy_options::none, ec);
    }
    if (ec) {
        engine().log().Warning("Cannot move the picture to " + picture.string() + ": " +
                               ec.message());
        return {};
    }
    // After a hard link both names refer to the same data, so removing the temporary one leaves
    // the picture intact. If the removal fails, the move still counts as done, because the picture
    // is in the folder.
    fs::remove(temporary, ec);
    return picture.string();
}

void ScreenShotManager::AddToAlbum(const std::string& filePath) {
    engine().Service<android::Intents>().ScanMediaFile(filePath);
}

void ScreenShotManager::PlayShutterSound() {
    if (shutterSound) shutterSound->Play();
}

// Returns null when the file is missing or cannot be loaded. Pixels take four bytes each with
// alpha last, so the loop sets bytes 3, 7, 11 and so on to 255.
std::shared_ptr<engine::Texture2D>
ScreenShotManager::GetScreenshotImage(const std::string& filePath) {
    std::error_code ec;
    if (!fs::exists(filePath, ec)) return nullptr;
    auto texture = engine::Texture2D::LoadFile(filePath);
    if (!texture) return nullptr;
    // Shown as a picture without alpha.
    for (size_t i = 3; i < texture->mutablePixels().size(); i += 4)
        texture->mutablePixels()[i] = 255;
    // Comes after the alpha loop so that the edited pixels are the ones applied.
    texture->Apply();
    return texture;
}

// If the picture cannot be loaded the preview keeps its earlier sprite, but the panel still opens
// and the controls still return, so the player is not left on an empty screen.
void ScreenShotManager::GetPictureAndShowIt(const std::string& files) {
    if (auto texture = GetScreenshotImage(files); texture && PrevewImage)
        PrevewImage->sprite = std::make_shared<engine::Sprite>("Screenshot", texture);
    SetActive(ScreenShotprev, true);
    SetActive(GameLogo, false);
    ShowControls(true);
}

void ScreenShotManager::ShowMessage(const std::string& text) {
    if (SaveDialogText) SaveDialogText->text = text;
    // Stops the timer of an earlier message, which would otherwise close the new one too soon.
    // With messages at 0 and 2 seconds, the old timer would hide the second at 3; restarted, it
    // stays until 5.
    if (dialog_) StopCoroutine(dialog_);
    dialog_ = StartCoroutine(SaveAndDeleteDialog());
}

// Writes no file: Capture has already tried the move, so this closes the preview and names the
// folder.
void ScreenShotManager::SaveScreenShot() {
    SetActive(ScreenShotprev, false);
    ShowMessage(kSavedBefore + androidStoragePath + kSavedAfter);
}

// A picture already gone still closes the preview with the same message.
void ScreenShotManager::DeleteScreenShot() {
    std::error_code ec;
    // The error-code form keeps a file that is already gone from throwing.
    if (!SharingPath.empty()) fs::remove(SharingPath, ec);
    SetActive(ScreenShotprev, false);
    ShowMessage(kDeleted);
}

engine::Routine ScreenShotManager::SaveAndDeleteDialog() {
    SetActive(SaveDialogObj, true);
    co_await engine::WaitForSeconds(3);
    SetActive(SaveDialogObj, false);
    // Marks the dialog as finished, so the next ShowMessage does not try to stop a routine that
    // has ended.
    dialog_ = 0;
}

void ScreenShotManager::ScreenSharing() {
    // Falls back to the last moved picture when no path has been set for sharing.
    if (SharingPath.empty()) SharingPath = destPath;
    if (SharingPath.empty()) {
        engine().log().Warning("No picture to share yet");
        return;
    }
    Share(ShareText, SharingPath, "", "");
}

// The subject is used as the chooser's title, and the url parameter is not used.
void ScreenShotManager::Share(const std::string& shareText, const std::string& imagePath,
                              const std::string& /*url*/, const std::string& subject) {
    android::ShareIntent intent;
    intent.chooserTitle = subject;
    intent.text = shareText;
    intent.mimeType = "image/png";
    intent.attachment = imagePath;
    engine().Service<android::Intents>().Share(intent);
}

void ScreenShotManager::StartShooting(const std::string& shotPath, const std::string& message) {
    engine().log().Info(message);
    StartCoroutine(CaptureShot(shotPath));
}

void ScreenShotManager::StartShootingHandler(const std::string& /*shotPath*/,
                                             const std::string& shotName) {
    StartCoroutine(StartShootingLater(shotName));
}

// Takes the name by value: the routine resumes a frame later, when the caller's string may no
// longer exist. CaptureShot does the same for its wait until the end of the frame.
engine::Routine ScreenShotManager::StartShootingLater(std::string shotName) {
    co_await engine::NextFrame();
    StartCoroutine(CaptureShot(std::move(shotName)));
}

// A plain capture into the app's data folder. It does not use capturing_, hide the controls, wait
// for the file or move it.
engine::Routine ScreenShotManager::CaptureShot(std::string shotName) {
    co_await engine::EndOfFrame();
    engine().Service<engine::ScreenCapture>().CaptureScreenshot(
        engine().application().persistentDataPath / shotName);
}

} // namespace kestrion
