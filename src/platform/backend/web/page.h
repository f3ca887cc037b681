#pragma once
// The page the game runs in, as the browser's backend reaches it: its address, the page's own
// script (which shows what the game tells it: web/page.js), the network state the browser knows,
// vibration and handing a file to the player. Main thread only.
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
    // Offers the file (in the page's memory) to the player as a download named `name`.
    static void OfferFile(const std::filesystem::path& file, std::string_view name, std::string_view type);
};

}  // namespace platform::web
