// The page around the game: it loads the program (level-eater.js, .wasm, .data), shows what the
// game tells it (Module.onGameEvent) and keeps it where a script driving the page can read it:
//
//   window.levelEater.state   the page's state, also <body data-state>:
//       starting, downloading, loading (the loading screen), home, run, ended (the game quit, e.g.
//       the bot played its runs), options (the address's options were refused, or help asked
//       for: the text is in #message-text), blocked (another tab has the game open), error,
//       no-webassembly
//   window.levelEater.seed          the run's random seed (a string)
//   window.levelEater.reportLines   the run report's JSON lines (report=1 with autoplay=1)
//   window.levelEater.notes         what the page shows in #note (storage unavailable, ...)
//   window.levelEater.events        every event the game told, {kind, text, ms}
//   window.levelEater.log           the game's log lines (the console has them too)
//   window.levelEater.whenState(name) a promise kept once the state has been `name`
(function () {
  'use strict';

  var kLogLines = 5000;
  var byId = function (id) { return document.getElementById(id); };
  var page = {
    state: 'starting',
    seed: null,
    reportLines: [],
    notes: [],
    events: [],
    log: [],
    reached: {},
    waiting: {},
    whenState: function (name) {
      if (page.reached[name]) return Promise.resolve();
      return new Promise(function (resolve) {
        (page.waiting[name] = page.waiting[name] || []).push(resolve);
      });
    },
  };
  window.levelEater = page;

  function setState(state) {
    page.state = state;
    document.body.dataset.state = state;
    page.reached[state] = true;
    (page.waiting[state] || []).forEach(function (resolve) { resolve(); });
    page.waiting[state] = [];
  }

  function showStatus(text) {
    byId('status').textContent = text;
  }

  function showMessage(text) {
    byId('message-text').textContent = text;
    byId('message').hidden = !text;
  }

  // A warning (`note`) or good news (`news`: a picture saved, progress kept again), told apart by
  // colour.
  function showNote(text, kind) {
    if (text) page.notes.push(text);
    byId('note').textContent = text;
    byId('note').hidden = !text;
    byId('note').dataset.kind = kind;
  }

  function addReportLine(line) {
    page.reportLines.push(line);
    byId('report').hidden = false;
    byId('report-lines').textContent = page.reportLines.join('\n');
    var link = byId('report-download');
    if (link.href.indexOf('blob:') === 0) URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(new Blob([page.reportLines.join('\n') + '\n'], {type: 'application/x-ndjson'}));
  }

  function fail(text) {
    setState('error');
    showMessage('Level Eater stopped: ' + text);
  }

  function logLine(text) {
    page.log.push(text);
    if (page.log.length > kLogLines) page.log.splice(0, page.log.length - kLogLines);
  }

  var handlers = {
    state: function (text) {
      setState(text);
      if (text === 'ended') showMessage('The game has ended. Reload the page to play again.');
    },
    seed: function (text) { page.seed = text; },
    report: addReportLine,
    note: function (text) { showNote(text, 'warning'); },
    news: function (text) { showNote(text, 'news'); },
    storage: function (text) { showNote(text, 'warning'); },
    blocked: function (text) {
      setState('blocked');
      showMessage(text);
    },
    unblocked: function () {
      showMessage('');
      setState('downloading');
      showStatus('Loading Level Eater\u2026');
    },
    'options-help': function (text) {
      setState('options');
      showMessage(text);
    },
    'options-error': function (text) {
      setState('options');
      showMessage('The page\'s address asks for something the game does not take:\n\n' + text +
                  '\nOptions come from the address as name=value pairs, such as ?seed=7&autoplay=1;' +
                  ' ?help=1 lists them.');
    },
    error: fail,
  };

  // The program throws and catches its errors with WebAssembly's own exception handling. A browser
  // without it (one not updated since 2021-2022) would fail to compile the program once downloaded,
  // with an error no player can act on; the smallest module holding a try block tells beforehand.
  var kTryBlockModule = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                                        10, 8, 1, 6, 0, 6, 64, 25, 11, 11]);
  var hasWebAssembly = typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  if (!hasWebAssembly || !WebAssembly.validate(kTryBlockModule)) {
    setState('no-webassembly');
    showStatus('');
    byId('status').hidden = true;
    showMessage('This browser cannot run Level Eater: ' +
                (hasWebAssembly ? 'its WebAssembly has no exception handling.'
                                : 'it has no WebAssembly.') +
                ' A current version of any major browser can.');
    return;
  }

  var canvas = byId('canvas');

  window.Module = {
    canvas: canvas,
    onGameEvent: function (kind, text) {
      page.events.push({kind: kind, text: text, ms: Math.round(performance.now())});
      var handler = handlers[kind];
      if (handler) handler(text);
    },
    print: function (text) {
      logLine(text);
      console.log(text);
    },
    printErr: function (text) {
      logLine(text);
      if (/\] \[(error|critical)\]/.test(text)) console.error(text);
      else if (/\] \[warning\]/.test(text)) console.warn(text);
      else console.log(text);
    },
    setStatus: function (text) {
      if (page.state !== 'starting' && page.state !== 'downloading') return;
      if (text) setState('downloading');
      // emscripten says "Downloading data... (done/total)".
      var progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      showStatus(progress ? 'Loading Level Eater\u2026 ' + Math.round(100 * progress[1] / progress[2]) + ' %'
                          : 'Loading Level Eater\u2026');
    },
    onAbort: function (what) { fail(String(what)); },
  };

  window.addEventListener('error', function (event) {
    if (page.state !== 'error') fail(event.message || 'a script error');
  });

  setState('downloading');
  var script = document.createElement('script');
  script.src = 'level-eater.js';
  script.async = true;
  script.onerror = function () { fail('level-eater.js could not be loaded.'); };
  document.body.appendChild(script);
})();
