// The browser's side of the page backend (platform/backend/web), linked with --js-library: the
// page's address, what the game tells the page's own script, the data folder's lasting copy in
// IndexedDB with the lock that keeps a second tab off it, the network state, vibration and
// handing a file to the player. Everything here runs on the page's one thread, between frames.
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

    // The data folder kept in IndexedDB: its path in the memory file system once mounted.
    folder: null,
    // The folder's files as last copied ("path size mtime" lines); a change starts a copy.
    copied: '',
    copying: false,
    copyAgain: false,
    copyFailed: false,
    // How often the folder is looked at for changes: a save is copied within about a second.
    watchMilliseconds: 500,

    // "path size mtime" of every file under `path`, in name order.
    signature: function(path) {
      var lines = [];
      var walk = function(dir) {
        FS.readdir(dir).sort().forEach(function(name) {
          if (name === '.' || name === '..') return;
          var child = dir + '/' + name;
          var stat = FS.stat(child);
          if (FS.isDir(stat.mode)) {
            lines.push(child + '/');
            walk(child);
          } else {
            lines.push(child + ' ' + stat.size + ' ' + stat.mtime.getTime());
          }
        });
      };
      walk(path);
      return lines.join('\n');
    },

    // Copies the folder to IndexedDB when it changed since the last copy (or at once when `always`).
    copy: function(always) {
      if (!LePage.folder) return;
      if (LePage.copying) {
        LePage.copyAgain = true;
        return;
      }
      var now = LePage.signature(LePage.folder);
      if (!always && now === LePage.copied) return;
      LePage.copying = true;
      FS.syncfs(false, function(error) {
        LePage.copying = false;
        if (error) {
          // Kept in memory all the same; tried again at the next change.
          if (!LePage.copyFailed) {
            LePage.copyFailed = true;
            LePage.tell('note', 'Your progress could not be saved in this browser just now (' +
                        (error.message || error) + '). It is kept while this page stays open.');
          }
        } else {
          LePage.copied = now;
          if (LePage.copyFailed) LePage.tell('note', '');
          LePage.copyFailed = false;
        }
        if (LePage.copyAgain) {
          LePage.copyAgain = false;
          LePage.copy(false);
        }
      });
    },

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
          if (event.data === 'playing?' && LePage.folder) channel.postMessage('playing');
          if (event.data === 'playing') answered = true;
        };
        channel.postMessage('playing?');
        setTimeout(function() {
          if (answered) {
            LePage.tell('blocked', 'Level Eater is already open in another tab or window of this ' +
                                   'browser. Close it, then reload this page to play here.');
            return;
          }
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

  // Offers the file at `path` (memory file system) to the player as a download named `name`.
  le_page_offer_file: function(path, name, type) {
    var bytes = FS.readFile(UTF8ToString(path));
    var blob = new Blob([bytes], {type: UTF8ToString(type)});
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  },

  // Mounts the folder at `path` on IndexedDB once no other tab uses it, and reads back what it
  // held; then calls `opened(1)` when its files will last, `opened(0)` when the browser keeps
  // nothing (no IndexedDB, private mode, refused): the game then plays on in memory.
  le_storage_open__deps: ['$LePage', '$IDBFS'],
  le_storage_open: function(path, opened) {
    var folder = UTF8ToString(path);
    LePage.lockFolder(folder, function() {
      var done = function(lasting) { {{{ makeDynCall('vi', 'opened') }}}(lasting ? 1 : 0); };
      var unavailable = function(why) {
        LePage.tell('storage', 'Your progress will not be kept: this browser keeps nothing for this ' +
                                'page (' + why + '). The game plays on, but coins, settings and place ' +
                                'go when the page closes.');
        done(false);
      };
      try {
        FS.mkdirTree(folder);
        if (typeof indexedDB === 'undefined' || !indexedDB) return unavailable('no IndexedDB');
        FS.mount(IDBFS, {}, folder);
      } catch (e) {
        return unavailable(e.message || String(e));
      }
      FS.syncfs(true, function(error) {
        if (error) {
          try {
            FS.unmount(folder);
          } catch (e) {
          }
          return unavailable(error.message || String(error));
        }
        LePage.folder = folder;
        LePage.copied = LePage.signature(folder);
        setInterval(function() { LePage.copy(false); }, LePage.watchMilliseconds);
        // Closing or leaving the page: what changed goes now (the game has seen the page hidden).
        window.addEventListener('pagehide', function() { LePage.copy(false); });
        done(true);
      });
    });
  },

  // Copies what changed in the data folder to IndexedDB now (the page is being hidden).
  le_storage_sync__deps: ['$LePage'],
  le_storage_sync: function() {
    LePage.copy(false);
  },
});
