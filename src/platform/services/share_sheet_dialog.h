#pragma once
// The in-game share sheet: the shared picture under its subject and text, a "Save to Pictures"
// target that keeps a copy in the player's pictures folder and then says where it went (or why it
// could not), and "Close" (Escape too). Closing reports whether a chosen target failed. Modal while it shows;
// it runs on real time like every service overlay.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/picture_copy.h"
#include "platform/services/service_overlay.h"
#include "platform/render/sprite.h"

namespace platform::services {

class ShareSheetDialog : public ServiceOverlay {
public:
    std::shared_ptr<Sprite> picture;
    std::string subject;
    std::string text;
    // Makes the copy when the player picks "Save to Pictures".
    std::function<PictureCopy()> saveCopy;
    // Called once, when the dialog closes: true when a chosen target failed.
    std::function<void(bool failed)> onClosed;

    // Hit areas in screen pixels.
    static Rect SaveButtonRect();
    static Rect CloseButtonRect();

    // What the status line says: a prompt, then where the copy went or why it did not.
    const std::string& status() const { return status_; }
    bool saved() const { return copy_.has_value() && copy_->ok(); }

    void Update() override;
    void Render(Painter& painter) override;

private:
    void Save();
    void Close();
    void RenderPicture(Painter& painter) const;
    void RenderStatus(Painter& painter) const;

    std::optional<PictureCopy> copy_;
    std::string status_ = "Choose where to send it";
    bool closed_ = false;
};

}  // namespace platform::services
