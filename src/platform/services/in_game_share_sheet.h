#pragma once
// The system's share sheet stood in by the game itself. Sharing reads the picture first, off the
// frame (PictureFiles; headless within it): a file that is missing or not a PNG fails once it is
// read, in a later frame (headless the next), without showing anything. With the dialog on, the
// ShareSheetDialog then shows the picture with the subject and text; the application hears it
// went to the background in the frame after, and once the player closes the dialog hears the
// closed notice and then that it is back. With the dialog switched off (headless and bot runs,
// where nobody would close it) the share completes once the picture is read, unseen, and no copy
// is kept. One sheet at a time: a share while one shows, or is being opened, fails. "Save to
// Pictures" keeps a copy in the player's pictures folder (PicturesFolder), unless a page hands
// copies to the player its own way. Main thread.
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/core/ref.h"
#include "platform/render/sprite.h"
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
    void Open(const ShareRequest& request, std::shared_ptr<Image> image, ClosedHandler onClosed);

    bool showDialog_;
    CopyKeeper keepCopy_;
    bool opening_ = false;  // the dialog's picture is being read
    Ref<ShareSheetDialog> dialog_;
    // Gone with the sheet: a picture read after that opens nothing.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace platform::services
