// The shutter of a photo panel (the garage's and the pause menu's): the screen captured with
// the photo controls hidden and the logo shown, the file moved into the public pictures folder
// under a timestamped name and added to the gallery, the preview, and the save, delete and
// share buttons. Every capture is a file at once; save only confirms where it is.
//
// A move into the public folder that fails (missing, not writable, a name taken within the same
// second) tells the player and keeps the picture at the temporary path, where the preview and
// share still find it; the next capture first tries that move again.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace kestrion {

// "yyyy-MMdd-HHmm-ss": 2019-03-15 14:22:07 gives "2019-0315-1422-07".
std::string PhotoTimestamp(const engine::LocalDateTime& t);

class ScreenShotManager : public engine::Component {
    KES_COMPONENT(ScreenShotManager, engine::Component)

public:
    std::string temporaryFileName = "Kestrion.png";
    std::string androidStoragePath = "/mnt/sdcard/Kestrion";
    std::string persistentPosterPath, streamingAssetPosterPath;
    std::string SharingPath;
    std::string destPath;
    bool IsMenu = false;
    engine::Ref<engine::Image> PrevewImage;
    engine::Ref<engine::GameObject> ScreenShotprev;
    engine::Ref<engine::GameObject> SaveDialogObj;
    engine::Ref<engine::GameObject> SteerSlider, DarkSlider, AmplySlide, SShotBtn, Efects, BackBtn;
    engine::Ref<engine::GameObject> GameLogo;
    engine::Ref<engine::Text> SaveDialogText;

    // Configuration: the text a shared picture carries (three lines) and what the player reads
    // when the public folder refuses the picture.
    std::string ShareText;
    std::string MoveFailedText;
    engine::Ref<engine::AudioSource> shutterSound;
    // Real seconds a capture waits for the picture file before telling the player.
    float captureTimeoutSeconds = 10;

    void ScreenShoting();
    void SaveScreenShot();
    void DeleteScreenShot();
    void ScreenSharing();
    void Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
               const std::string& subject);
    bool CheckFileInUse(const std::string& filePath);
    // The new picture's path, or empty when the move failed (the file stays where it was).
    std::string MoveToExternalStorage();
    void AddToAlbum(const std::string& filePath);
    void PlayShutterSound();
    void GetPictureAndShowIt(const std::string& files);
    std::shared_ptr<engine::Texture2D> GetScreenshotImage(const std::string& filePath);
    void StartShooting(const std::string& shotPath, const std::string& message);
    void StartShootingHandler(const std::string& shotPath, const std::string& shotName);

    std::string TemporaryPath() const;
    bool capturing() const { return capturing_; }

private:
    engine::Routine Capture();
    engine::Routine TakeTemporaryScreenshot();
    engine::Routine WaitCaptureCompletion(bool& arrived);
    engine::Routine SaveAndDeleteDialog();
    engine::Routine CaptureShot(std::string shotName);
    engine::Routine StartShootingLater(std::string shotName);
    void ShowControls(bool shown);
    void ShowMessage(const std::string& text);

    // Moves the temporary file to the public folder under the name of that moment.
    std::string MoveTemporaryAs(const std::string& timestamp);
    std::string Now() const;

    bool capturing_ = false;
    // When set, the temporary file holds the picture of that moment the folder refused.
    std::string keptTimestamp_;
    engine::RoutineScheduler::Id dialog_ = 0;
};

} // namespace kestrion
