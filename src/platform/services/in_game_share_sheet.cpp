#include "platform/services/in_game_share_sheet.h"

#include <chrono>

#include "platform/input/application_pause.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/object.h"
#include "platform/storage/pictures_folder.h"
#include "platform/services/picture_files.h"
#include "platform/services/picture_copy.h"
#include "platform/services/share_sheet_dialog.h"

namespace platform::services {
namespace {
// Posting keeps the handler from running inside Share itself; an empty handler is allowed.
void Report(ShareSheetClient::ClosedHandler onClosed, ShareOutcome outcome) {
    MainThread::Post([onClosed = std::move(onClosed), outcome] {
        if (onClosed) onClosed(outcome);
    });
}
}  // namespace

InGameShareSheet::~InGameShareSheet() {
    if (ShareSheetDialog* dialog = dialog_.Get()) {
        // onClosed captures this, so it is cut before the dialog is destroyed.
        dialog->onClosed = nullptr;
        GameObject::Destroy(&dialog->gameObject());
    }
}

void InGameShareSheet::Share(const ShareRequest& request, ClosedHandler onClosed) {
    LE_ASSERT_MAIN_THREAD();
    if (dialog_ || opening_) {
        LogError("share: a share sheet is already open");
        return Report(std::move(onClosed), ShareOutcome::Failed);
    }
    opening_ = showDialog_;
    PictureFiles::Read(request.file, [alive = std::weak_ptr<const bool>(alive_), this, request,
                                      onClosed = std::move(onClosed)](std::shared_ptr<Image> image) mutable {
        if (alive.lock()) Open(request, std::move(image), std::move(onClosed));
    });
}

// In a later frame than the share, on the main thread: the handler may be called at once.
void InGameShareSheet::Open(const ShareRequest& request, std::shared_ptr<Image> image,
                            ClosedHandler onClosed) {
    opening_ = false;
    if (!image) {
        LogError("share: cannot share {}: it is not a readable picture", request.file.string());
        if (onClosed) onClosed(ShareOutcome::Failed);
        return;
    }
    if (!showDialog_) {
        LogInfo("share: sheet switched off, {} ('{}') shared unseen", request.file.string(), request.subject);
        if (onClosed) onClosed(ShareOutcome::Closed);
        return;
    }

    GameObject* object = GameObject::Create("ShareSheet");
    GameObject::DontDestroyOnLoad(object);
    auto* dialog = object->AddComponent<ShareSheetDialog>();
    dialog->picture = std::make_shared<Sprite>(std::move(image));
    dialog->subject = request.subject;
    dialog->text = request.text;
    dialog->saveCopy = [file = request.file, keep = keepCopy_] {
        if (keep) return keep(file);
        return PictureCopier::Copy(file, PicturesFolder::Path(), std::chrono::system_clock::now());
    };
    dialog->onClosed = [this, onClosed = std::move(onClosed)](bool failed) mutable {
        dialog_ = nullptr;
        LogInfo("share: sheet closed{}", failed ? " after a failure" : "");
        Report(std::move(onClosed), failed ? ShareOutcome::Failed : ShareOutcome::Closed);
        MainThread::Post([] { ApplicationPause::Set(ApplicationPause::Source::ShareSheet, false); });
    };
    dialog_ = dialog->RefAs<ShareSheetDialog>();
    LogInfo("share: sheet open for {}", request.file.string());
    MainThread::Post([] { ApplicationPause::Set(ApplicationPause::Source::ShareSheet, true); });
}

}  // namespace platform::services
