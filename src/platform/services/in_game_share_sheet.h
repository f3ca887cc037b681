#pragma once
// The system's share sheet stood in by the game itself. Sharing reads the picture first: a file
// that is missing or not a PNG fails at once (in the next frame), without showing anything. With
// the dialog on, the ShareSheetDialog shows the picture with the subject and text; the application
// hears it went to the background in the next frame, and once the player closes the dialog hears
// the closed notice and then that it is back. With the dialog switched off (headless and bot runs,
// where nobody would close it) the share completes in the next frame, unseen, and no copy is
// kept. One sheet at a time: a share while one shows fails. "Save to Pictures" keeps a copy in the
// player's pictures folder (PicturesFolder), unless a page hands copies to the player its own way.
// Main thread.
#include <filesystem>
#include <functional>

#include "platform/core/ref.h"
#include "platform/services/picture_copy.h"
#include "platform/services/share_sheet_client.h"

namespace platform::services {

class ShareSheetDialog;

class InGameShareSheet : public ShareSheetClient {
public:
    // Keeps a copy of the shared picture at `file`, saying where it went.
    using CopyKeeper = std::function<PictureCopy(const std::filesystem::path& file)>;

    // Empty `keepCopy`: copies go to the pictures folder.
    explicit InGameShareSheet(bool showDialog, CopyKeeper keepCopy = {})
        : showDialog_(showDialog), keepCopy_(std::move(keepCopy)) {}
    ~InGameShareSheet() override;

    void Share(const ShareRequest& request, ClosedHandler onClosed) override;

    bool isShowingDialog() const { return static_cast<bool>(dialog_); }

private:
    bool showDialog_;
    CopyKeeper keepCopy_;
    Ref<ShareSheetDialog> dialog_;
};

}  // namespace platform::services
