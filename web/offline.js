// The page's side of its service worker (service-worker.js, which keeps the build for the page to
// open offline). It registers the worker once the game has started, so that the worker's copy of
// the build does not compete with the first download; asks the worker that served this page for
// its build; says "Level Eater was updated" on the first page of a new build; and lets a new
// build's worker, fetched in the background, take over once this page has all its files, so that
// the next start is the new build's.
//
//   window.levelEater.build    the id of the build whose worker served this page; null when the
//                              network did (the first visit, a browser without service workers)
//   window.levelEater.updated  true when this page is the first of a new build (the note shows)
(function () {
  'use strict';

  var page = window.levelEater;
  var kSeenBuildKey = 'level-eater-build';
  var kUpdatedNoteSeconds = 5;
  var kAnswerSeconds = 3;
  page.build = null;
  page.updated = false;
  // Service workers run only on a secure origin (https, or this machine's own address).
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;

  function askBuild(worker) {
    return new Promise(function (resolve) {
      var channel = new MessageChannel();
      channel.port1.onmessage = function (event) { resolve(event.data); };
      worker.postMessage('build', [channel.port2]);
      setTimeout(function () { resolve(null); }, kAnswerSeconds * 1000);
    });
  }

  // The build the last page of this browser ran, and this one's in its place; null without storage.
  function swapSeenBuild(build) {
    try {
      var seen = localStorage.getItem(kSeenBuildKey);
      localStorage.setItem(kSeenBuildKey, build);
      return seen;
    } catch (error) {
      return null;
    }
  }

  function showUpdated() {
    page.updated = true;
    var note = document.getElementById('update-note');
    note.hidden = false;
    setTimeout(function () { note.hidden = true; }, kUpdatedNoteSeconds * 1000);
  }

  var controller = navigator.serviceWorker.controller;
  if (controller) {
    askBuild(controller).then(function (build) {
      if (!build) return;
      page.build = build;
      var seen = swapSeenBuild(build);
      if (seen && seen !== build) showUpdated();
    });
  }

  // An installed worker that waits holds a new build, copied whole. (Told directly: the
  // registration may name it as waiting only after its state changed.)
  function offerTakeOver(worker) {
    if (worker) worker.postMessage('take-over');
  }

  function watch(worker) {
    if (!worker) return;
    worker.addEventListener('statechange', function () {
      if (worker.state === 'installed') offerTakeOver(worker);
    });
  }

  function register() {
    // register() of a worker already there waits behind the browser's own look for a newer one,
    // which a tab busy with the game's frames holds up for as long as a minute.
    var workers = navigator.serviceWorker;
    workers.getRegistration().then(function (registration) {
      return registration || workers.register('service-worker.js');
    }).then(function (registration) {
      offerTakeOver(registration.waiting);
      watch(registration.installing);
      registration.addEventListener('updatefound', function () { watch(registration.installing); });
      // Looked for at every start, not only when the browser thinks of it; offline the look
      // fails, and that is no fault.
      registration.update().catch(function () {});
    }, function (error) {
      console.warn('The page cannot keep the game for offline play: ' + error);
    });
  }

  // Once the game runs, every file of this page's build has arrived.
  var registered = false;
  ['home', 'run'].forEach(function (state) {
    page.whenState(state).then(function () {
      if (registered) return;
      registered = true;
      register();
    });
  });
})();
