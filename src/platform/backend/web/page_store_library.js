// The data folder's lasting copy in IndexedDB (platform/backend/web/page_storage.h), linked with
// --js-library. The folder lives in the page's memory file system; the copy is one database named
// after the folder, one record per path ({timestamp, mode, contents}, the layout emscripten's own
// IDBFS keeps, so a folder kept by an earlier version of the page reads back as it was).
//
// Every change reaches the database within a second: the folder is looked at every
// watchMilliseconds, and what changed since the last write goes in one transaction, so a page
// killed at any moment keeps the folder as it was at the end of the last complete write. A change
// during a write is written once that one ends. A write the browser refuses (quota, a database
// closed under the page by the browser or another tab) is tried again every retryMilliseconds
// while the game plays on in memory; the player is told once, and told again when it works.
// Storage refused from the start (private mode, no IndexedDB, opening fails) is retried the same
// way: the game starts fresh in memory and its folder is written through once the browser takes it.
// A store that is gone between two visits (the browser evicted it) starts the game afresh, saying
// so. Everything runs on the page's one thread, between frames.
mergeInto(LibraryManager.library, {
  $LeStore__deps: ['$LePage'],
  $LeStore: {
    version: 21,  // emscripten's IDBFS layout
    storeName: 'FILE_DATA',
    watchMilliseconds: 250,
    retryMilliseconds: 5000,
    noticeMilliseconds: 6000,

    folder: null,
    db: null,
    kept: {},           // path -> what it was when last written ("size mtime"; "dir" for folders)
    writing: false,
    writeAgain: false,
    failed: false,      // the last open or write failed, and the player was told
    retryAt: 0,         // no attempt before then (performance.now())
    givenUp: false,     // the browser holds a progress of its own this page must not overwrite
    connecting: false,
    noteShown: '',

    // localStorage remembers that this browser kept the folder once: an empty store then was
    // evicted, not never written.
    markerKey: function() { return 'level-eater kept ' + LeStore.folder; },
    marked: function() {
      try {
        return localStorage.getItem(LeStore.markerKey()) === '1';
      } catch (e) {
        return false;
      }
    },
    mark: function() {
      try {
        localStorage.setItem(LeStore.markerKey(), '1');
      } catch (e) {
      }
    },

    why: function(error) {
      return (error && (error.name || error.message)) || String(error || 'refused');
    },

    // Opens the database: done(error, db, records {path: record}).
    connect: function(done) {
      var request;
      try {
        if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no IndexedDB');
        request = indexedDB.open(LeStore.folder, LeStore.version);
      } catch (e) {
        return done(e);
      }
      request.onupgradeneeded = function() {
        var db = request.result;
        var store = db.objectStoreNames.contains(LeStore.storeName)
                        ? request.transaction.objectStore(LeStore.storeName)
                        : db.createObjectStore(LeStore.storeName);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onerror = function(event) {
        event.preventDefault();
        done(request.error || new Error('IndexedDB refused'));
      };
      request.onsuccess = function() {
        var db = request.result;
        var records = {};
        try {
          var store = db.transaction(LeStore.storeName, 'readonly').objectStore(LeStore.storeName);
          var cursor = store.openCursor();
          cursor.onerror = function(event) {
            event.preventDefault();
            db.close();
            done(cursor.error);
          };
          cursor.onsuccess = function() {
            var at = cursor.result;
            if (!at) return done(null, db, records);
            records[at.key] = at.value;
            at.continue();
          };
        } catch (e) {
          db.close();
          done(e);
        }
      };
    },

    // The connection, from now on: the browser closing it (eviction, site data cleared) or another
    // tab upgrading it drops it, and the next write reconnects.
    use: function(db) {
      LeStore.db = db;
      var drop = function() {
        if (LeStore.db !== db) return;
        LeStore.db = null;
        try {
          db.close();
        } catch (e) {
        }
        LeStore.fail(new Error('the browser closed the storage'));
      };
      db.onclose = drop;
      db.onversionchange = drop;
    },

    // The folder's records as read back, into the memory file system.
    restore: function(records) {
      Object.keys(records).sort().forEach(function(path) {
        if (path !== LeStore.folder && path.indexOf(LeStore.folder + '/') !== 0) return;
        var record = records[path];
        if (FS.isDir(record.mode)) {
          FS.mkdirTree(path, record.mode);
        } else {
          FS.writeFile(path, record.contents);
          FS.chmod(path, record.mode);
        }
        FS.utime(path, record.timestamp, record.timestamp);
      });
    },

    // {path: "size mtime" | "dir"} of everything under the folder.
    snapshot: function() {
      var entries = {};
      var walk = function(dir) {
        FS.readdir(dir).forEach(function(name) {
          if (name === '.' || name === '..') return;
          var path = dir + '/' + name;
          var stat = FS.stat(path);
          if (FS.isDir(stat.mode)) {
            entries[path] = 'dir';
            walk(path);
          } else {
            entries[path] = stat.size + ' ' + stat.mtime.getTime();
          }
        });
      };
      walk(LeStore.folder);
      return entries;
    },

    // Writes what changed since the last write, in one transaction; with `now`, also before the
    // retry time (the page is being hidden).
    write: function(now) {
      if (!LeStore.folder || LeStore.givenUp) return;
      if (LeStore.writing) {
        LeStore.writeAgain = true;
        return;
      }
      if (!now && performance.now() < LeStore.retryAt) return;
      if (!LeStore.db) {
        // Reconnecting takes more than the moment a hidden page has left.
        if (!now) LeStore.reconnect();
        return;
      }
      var current = LeStore.snapshot();
      var changed = Object.keys(current).filter(function(path) { return LeStore.kept[path] !== current[path]; });
      var removed = Object.keys(LeStore.kept).filter(function(path) { return !(path in current); });
      if (changed.length === 0 && removed.length === 0) {
        if (now) LePage.tell('stored', 'nothing new');  // the page going away finds all written
        return;
      }
      var db = LeStore.db;
      LeStore.writing = true;
      var finish = function(error) {
        if (!LeStore.writing) return;
        LeStore.writing = false;
        if (error) {
          LeStore.fail(error);
        } else {
          LeStore.kept = current;
          LeStore.succeed();
        }
        if (LeStore.writeAgain) {
          LeStore.writeAgain = false;
          LeStore.write(now);
        }
      };
      try {
        var transaction = db.transaction(LeStore.storeName, 'readwrite');
        var store = transaction.objectStore(LeStore.storeName);
        changed.sort().forEach(function(path) {
          var stat = FS.stat(path);
          var record = {timestamp: stat.mtime, mode: stat.mode};
          if (!FS.isDir(stat.mode)) record.contents = FS.readFile(path);
          store.put(record, path);
        });
        removed.forEach(function(path) { store.delete(path); });
        // At once rather than when this task ends: a page being hidden, frozen or closed may get
        // no further turn.
        if (transaction.commit) transaction.commit();
        transaction.oncomplete = function() { finish(null); };
        transaction.onabort = function() { finish(transaction.error || new Error('the write was aborted')); };
        transaction.onerror = function(event) { event.preventDefault(); };
      } catch (e) {
        finish(e);
        // A connection that takes no transaction any more is dropped: the retry opens a new one.
        if (LeStore.db === db && e && e.name === 'InvalidStateError') {
          LeStore.db = null;
          try {
            db.close();
          } catch (ignored) {
          }
        }
      }
    },

    // Opens the database again after a refusal; what the game did in memory meanwhile is written
    // through, unless the browser turns out to hold a progress of its own.
    reconnect: function() {
      if (LeStore.connecting) return;
      LeStore.connecting = true;
      LeStore.connect(function(error, db, records) {
        LeStore.connecting = false;
        if (error) return LeStore.fail(error);
        var paths = Object.keys(records).filter(function(path) { return path !== LeStore.folder; });
        if (paths.length > 0 && Object.keys(LeStore.kept).length === 0) {
          db.close();
          LeStore.givenUp = true;
          LeStore.note('This browser keeps your progress again, and it holds your earlier game: ' +
                       'reload the page to play on with it. What you play now is not kept.');
          return;
        }
        // Everything goes again: the database may have lost what was written before (evicted), or
        // never had it.
        LeStore.kept = {};
        paths.forEach(function(path) { LeStore.kept[path] = 'stale'; });
        LeStore.use(db);
        LeStore.write(false);
      });
    },

    // `kind`: 'note' (a warning, the default) or 'news'.
    note: function(text, kind) {
      LeStore.noteShown = text;
      LePage.tell(kind || 'note', text);
    },

    fail: function(error) {
      LeStore.retryAt = performance.now() + LeStore.retryMilliseconds;
      console.warn('storage: ' + LeStore.why(error) + ' (tried again in ' + LeStore.retryMilliseconds / 1000 + ' s)');
      if (LeStore.failed) return;
      LeStore.failed = true;
      LeStore.note('Your progress cannot be saved in this browser just now (its storage is full or ' +
                   'blocked). Play on: the game keeps it while this page stays open, and saves it as soon ' +
                   'as the browser lets it.');
    },

    succeed: function() {
      LeStore.retryAt = 0;
      LePage.tell('stored', '');
      if (!LeStore.marked()) {
        LeStore.mark();
        // Asks the browser not to evict the folder when space runs short (it may say no).
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
      }
      if (!LeStore.failed) return;
      LeStore.failed = false;
      var text = 'Your progress is saved in this browser again.';
      LeStore.note(text, 'news');
      setTimeout(function() {
        if (!LeStore.failed && LeStore.noteShown === text) LeStore.note('');
      }, LeStore.noticeMilliseconds);
    },

    // Reads the folder back, then calls opened(lasting).
    open: function(folder, opened) {
      LeStore.folder = folder;
      FS.mkdirTree(folder);
      var start = function() {
        setInterval(function() { LeStore.write(false); }, LeStore.watchMilliseconds);
        // Closing or leaving the page: what changed goes now (the game has seen the page hidden).
        window.addEventListener('pagehide', function() { LeStore.write(true); });
      };
      LeStore.connect(function(error, db, records) {
        if (error) {
          LeStore.failed = true;
          LeStore.retryAt = performance.now() + LeStore.retryMilliseconds;
          console.warn('storage: refused (' + LeStore.why(error) + '), tried again in ' +
                       LeStore.retryMilliseconds / 1000 + ' s');
          LePage.tell('storage', 'This browser does not let the game keep your progress just now (a ' +
                                 'private window, or storage blocked or full). Play on: the game keeps ' +
                                 'trying, and says so once your progress is saved.');
          start();
          return opened(false);
        }
        var wasKept = Object.keys(records).length > 0;
        try {
          LeStore.restore(records);
        } catch (e) {
          console.error('storage: what this browser kept cannot be read back (' + LeStore.why(e) + ')');
        }
        LeStore.kept = LeStore.snapshot();
        LeStore.use(db);
        if (!wasKept && LeStore.marked()) {
          LeStore.note('Your saved progress is gone from this browser (it was cleared, perhaps to ' +
                       'free space): the game starts afresh.');
        }
        start();
        opened(true);
      });
    },
  },

  // Mounts nothing: the folder at `path` stays in the memory file system, read back from
  // IndexedDB once no other tab uses it; then `opened(1)` when its files will last, `opened(0)`
  // when the browser keeps nothing for now (the game plays on in memory while the page retries).
  le_storage_open__deps: ['$LePage', '$LeStore'],
  le_storage_open: function(path, opened) {
    var folder = UTF8ToString(path);
    LePage.lockFolder(folder, function() {
      LeStore.open(folder, function(lasting) { {{{ makeDynCall('vi', 'opened') }}}(lasting ? 1 : 0); });
    });
  },

  // Writes what changed in the data folder now (the page is being hidden).
  le_storage_sync__deps: ['$LeStore'],
  le_storage_sync: function() {
    LeStore.write(true);
  },
});
