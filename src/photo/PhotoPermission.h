// Asking for the storage permission photo mode needs, shared by the garage's and the pause
// menu's photo entries: each owner keeps its own OnAllow, OnDeny and OnDenyAndNeverAskAgain.
#pragma once

#include "platform/android/StoragePermission.h"

namespace kestrion {

// Sends the system's answer to the owner's matching handler.
template <class Owner>
void AskStoragePermission(android::StoragePermission& permission, Owner& owner) {
    permission.Request([&owner](android::StoragePermission::Answer answer) {
        switch (answer) {
        case android::StoragePermission::Answer::Granted:
            return owner.OnAllow();
        case android::StoragePermission::Answer::Denied:
            return owner.OnDeny();
        case android::StoragePermission::Answer::DeniedForGood:
            return owner.OnDenyAndNeverAskAgain();
        }
    });
}

} // namespace kestrion
