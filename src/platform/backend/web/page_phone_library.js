// The phone's own services on the page (platform/backend/web/page.h), linked with --js-library:
// the system's share sheet, the on-screen keyboard and the page going to the background.
mergeInto(LibraryManager.library, {
  $LePhone__deps: ['$LePage', 'free'],
  $LePhone: {
    // Page::ShareOutcome
    shared: 0,
    cancelled: 1,
    saved: 2,
    failed: 3,
    noticeMilliseconds: 6000,
    // Page::Typed
    text: 0,
    backspace: 1,
    enter: 2,

    // Downloads `file` (a File) under its name; false when the browser would not.
    download: function(file) {
      try {
        var link = document.createElement('a');
        link.href = URL.createObjectURL(file);
        link.download = file.name;
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
        return true;
      } catch (e) {
        console.error('share: the download failed: ' + e);
        return false;
      }
    },

    // Downloads the picture and says so on the page; the outcome.
    save: function(file, why) {
      if (!LePhone.download(file)) return LePhone.failed;
      var text = 'Your picture ' + file.name + ' was saved to your downloads (' + why + ').';
      LePage.tell('news', text);
      setTimeout(function() {
        if (document.getElementById('note') && document.getElementById('note').textContent === text) LePage.tell('note', '');
      }, LePhone.noticeMilliseconds);
      return LePhone.saved;
    },

    // The page's own text field: focused, it brings up a phone's on-screen keyboard (SDL's canvas
    // cannot). It stays empty: what is typed goes to the game at once.
    field: null,
    typed: null,
    wanted: false,
    makeField: function() {
      var field = document.createElement('input');
      field.id = 'text-entry';
      field.type = 'text';
      field.setAttribute('aria-label', 'Your name');
      field.setAttribute('autocomplete', 'off');
      field.setAttribute('autocapitalize', 'words');
      field.setAttribute('enterkeyhint', 'done');
      field.spellcheck = false;
      // On screen (a phone shows no keyboard for a field that is not), but unseen; 16 px, or iOS
      // zooms the page on focus.
      field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;' +
                            'padding:0;font-size:16px;pointer-events:none;';
      var send = function(kind, text) {
        var utf8 = allocateUTF8(text);
        {{{ makeDynCall('vii', 'LePhone.typed') }}}(kind, utf8);
        _free(utf8);
      };
      var flush = function() {
        if (field.value) send(LePhone.text, field.value);
        field.value = '';
      };
      // The keys stay here: SDL's own handlers on the window would type them a second time.
      field.addEventListener('keydown', function(event) {
        event.stopPropagation();
        if (event.key === 'Enter') {
          event.preventDefault();
          flush();
          send(LePhone.enter, '');
        } else if (event.key === 'Backspace' && !field.value) {
          event.preventDefault();
          send(LePhone.backspace, '');
        }
      });
      field.addEventListener('keyup', function(event) { event.stopPropagation(); });
      field.addEventListener('keypress', function(event) { event.stopPropagation(); });
      field.addEventListener('input', function(event) {
        if (event.isComposing) return;  // a word being composed goes once it is whole
        if (event.inputType === 'deleteContentBackward' && !field.value) send(LePhone.backspace, '');
        flush();
      });
      field.addEventListener('compositionend', flush);
      document.body.appendChild(field);
      return field;
    },
  },

  // Shares the PNG at `path` with `subject` and `text`, else downloads it; `done(outcome)` runs
  // once, at once for a download. 1 when the system's sheet opened.
  le_page_share__deps: ['$LePhone'],
  le_page_share: function(path, subject, text, done) {
    var report = function(outcome) { {{{ makeDynCall('vi', 'done') }}}(outcome); };
    var where = UTF8ToString(path);
    var file;
    try {
      file = new File([FS.readFile(where)], where.split('/').pop(), {type: 'image/png'});
    } catch (e) {
      console.error('share: cannot read ' + where + ': ' + e);
      report(LePhone.failed);
      return 0;
    }
    var canShare = typeof navigator !== 'undefined' && navigator.share && navigator.canShare;
    if (!canShare || !navigator.canShare({files: [file]})) {
      report(LePhone.save(file, 'this browser cannot share pictures'));
      return 0;
    }
    navigator.share({files: [file], title: UTF8ToString(subject), text: UTF8ToString(text)}).then(
        function() { report(LePhone.shared); },
        function(error) {
          if (error && error.name === 'AbortError') return report(LePhone.cancelled);
          console.warn('share: the share sheet failed (' + (error && error.name || error) + ')');
          report(LePhone.save(file, 'the share sheet could not send it'));
        });
    return 1;
  },

  le_page_follow_keyboard__deps: ['$LePhone'],
  le_page_follow_keyboard: function(typed) {
    LePhone.typed = typed;
    // A browser that shows the keyboard only for a field focused during a tap (iOS): a tap on the
    // game while it wants text focuses the field again.
    Module['canvas'].addEventListener('touchend', function() {
      if (LePhone.wanted && LePhone.field && document.activeElement !== LePhone.field) LePhone.field.focus();
    });
  },

  le_page_show_keyboard__deps: ['$LePhone'],
  le_page_show_keyboard: function(shown) {
    LePhone.wanted = shown !== 0;
    LePhone.field = LePhone.field || LePhone.makeField();
    if (LePhone.wanted) {
      LePhone.field.value = '';
      LePhone.field.focus({preventScroll: true});
    } else {
      LePhone.field.blur();
    }
  },

  // changed(1) when the page goes to the background (hidden, left, frozen), changed(0) back.
  le_page_follow_background: function(changed) {
    var tell = function(hidden) { {{{ makeDynCall('vi', 'changed') }}}(hidden ? 1 : 0); };
    document.addEventListener('visibilitychange', function() { tell(document.visibilityState === 'hidden'); });
    window.addEventListener('pagehide', function() { tell(true); });
    document.addEventListener('freeze', function() { tell(true); });
    window.addEventListener('pageshow', function(event) {
      if (event.persisted && document.visibilityState === 'visible') tell(false);
    });
    document.addEventListener('resume', function() {
      if (document.visibilityState === 'visible') tell(false);
    });
  },
});
