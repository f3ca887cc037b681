#pragma once
// The page the game runs in, as the browser's backend reaches it: its address, the page's own
// script (which shows what the game tells it: web/page.js), the network state the browser knows,
// vibration, the system's share sheet, the phone's on-screen keyboard and the page going to the
// background. The page's callbacks come from the browser's event loop, between frames. Main thread
// only.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::web {

class Page {
public:
    // The query of the page's address, "?" included ("?seed=7&autoplay=1"); empty without one.
    static std::string Query();
    // Hands `text` to the page's script as Module.onGameEvent(kind, text); nothing when it does
    // not listen.
    static void Tell(std::string_view kind, std::string_view text);
    // The browser's own idea of the network (navigator.onLine): false only when it knows it is
    // offline. Asking sends nothing.
    static bool Online();
    // The phone's vibration where the browser offers it (navigator.vibrate); false elsewhere.
    static bool Vibrate(int milliseconds);
    // From now on the game's sound stops while the page is hidden (it gets no frames then).
    static void SilenceWhileHidden();

    // How a picture handed to the player went.
    enum class ShareOutcome {
        Shared,     // the system's share sheet sent it
        Cancelled,  // the sheet was shown and the player closed it
        Saved,      // no sheet takes files here: the picture was downloaded, the page said so
        Failed,     // unreadable, or neither sharing nor downloading worked
    };
    // Hands the PNG `file` (in the page's memory) to the system's share sheet with `subject` and
    // `text` where the browser shares files (Web Share), else downloads it. `done` runs once,
    // from the browser's event loop, possibly before Share returns. Returns whether a sheet opened.
    static bool Share(const std::filesystem::path& file, std::string_view subject, std::string_view text,
                      void (*done)(int outcome));

    // `typed` hears what the player types into the page's own text field (the phone's keyboard
    // shows for it): a text in UTF-8, a backspace or the return key.
    enum class Typed { Text, Backspace, Return };
    static void FollowKeyboard(void (*typed)(int kind, const char* utf8));
    // Focuses that field (the on-screen keyboard comes up), or lets go of it.
    static void ShowKeyboard(bool shown);

    // `changed(hidden)` hears the page going to the background (hidden, left, frozen) and back.
    static void FollowBackground(void (*changed)(int hidden));
};

}  // namespace platform::web
