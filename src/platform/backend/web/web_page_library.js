// The browser's side of the page backend (platform/backend/web), linked with --js-library: the
// page's address, what the game tells the page's own script, the lock that keeps a second tab off
// the data folder (its lasting copy: page_store_library.js), the network state and vibration (the
// share sheet, the keyboard and the background: page_phone_library.js). Everything here runs on
// the page's one thread, between frames.
mergeInto(LibraryManager.library, {
  $LePage: {
    // What the game tells the page: Module.onGameEvent(kind, text), when the page listens.
    tell: function(kind, text) {
      var listener = Module['onGameEvent'];
      if (listener) {
        try {
          listener(kind, text);
        } catch (e) {
          console.error('the page failed on the game event ' + kind + ': ' + e);
        }
      }
    },

    locked: false,  // this tab holds the data folder

    // Runs `then` once no other tab of this browser uses the data folder at `path`, and holds it
    // until the page goes; tells the page 'blocked' while another one does.
    lockFolder: function(path, then) {
      var name = 'level-eater ' + path;
      var blockedText = 'Level Eater is already open in another tab or window of this browser. ' +
                        'Two copies would undo each other\'s coins, so this one waits: it starts ' +
                        'by itself once the other one is closed.';
      var forever = function() { return new Promise(function() {}); };
      if (typeof navigator !== 'undefined' && navigator.locks && navigator.locks.request) {
        navigator.locks.request(name, {ifAvailable: true}, function(lock) {
          if (lock) {
            then();
            return forever();
          }
          LePage.tell('blocked', blockedText);
          navigator.locks.request(name, function() {
            LePage.tell('unblocked', '');
            then();
            return forever();
          });
          return null;
        });
        return;
      }
      // Without the Web Locks API (a page not served over HTTPS or from this machine): ask the
      // other tabs whether one of them plays.
      if (typeof BroadcastChannel !== 'undefined') {
        var channel = new BroadcastChannel(name);
        var answered = false;
        channel.onmessage = function(event) {
          if (event.data === 'playing?' && LePage.locked) channel.postMessage('playing');
          if (event.data === 'playing') answered = true;
        };
        channel.postMessage('playing?');
        setTimeout(function() {
          if (answered) {
            LePage.tell('blocked', 'Level Eater is already open in another tab or window of this ' +
                                   'browser. Close it, then reload this page to play here.');
            return;
          }
          LePage.locked = true;
          then();
        }, 300);
        return;
      }
      then();
    },
  },

  // The page's query ("?seed=7&autoplay=1"), in memory the caller frees.
  le_page_query: function() {
    return allocateUTF8(typeof location !== 'undefined' ? location.search : '');
  },

  le_page_tell__deps: ['$LePage'],
  le_page_tell: function(kind, text) {
    LePage.tell(UTF8ToString(kind), UTF8ToString(text));
  },

  // While the page is hidden the game gets no frames: its sound stops too, and comes back with it.
  // (The dependencies are what SDL's own audio code calls on the page.)
  le_page_follow_visibility__deps: ['$autoResumeAudioContext', '$dynCall'],
  le_page_follow_visibility: function() {
    document.addEventListener('visibilitychange', function() {
      var audio = Module['SDL2'] && Module['SDL2'].audioContext;
      if (!audio) return;
      if (document.hidden) audio.suspend();
      else audio.resume();
    });
  },

  le_page_online: function() {
    return typeof navigator === 'undefined' || navigator.onLine !== false ? 1 : 0;
  },

  le_page_vibrate: function(milliseconds) {
    if (typeof navigator === 'undefined' || !navigator.vibrate) return 0;
    try {
      return navigator.vibrate(milliseconds) ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },
});
