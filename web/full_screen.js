// The page on a phone: the first tap asks for the full screen (refused, the page stays in its
// window, the installed app's own or the browser's tab), which then also holds the phone upright
// where the browser lets a page lock the orientation; and a long press opens no browser menu over
// the game (the texts the page shows may still be copied). The style sheet keeps the page from
// scrolling, zooming or selecting under a finger.
//
//   window.levelEater.fullScreen  'not asked', 'asked', 'granted' or 'refused'
(function () {
  'use strict';

  var page = window.levelEater;
  page.fullScreen = 'not asked';

  function wantsFullScreen(event) {
    return event.pointerType === 'touch' && document.fullscreenEnabled && !document.fullscreenElement &&
           !window.matchMedia('(display-mode: fullscreen)').matches;
  }

  // At the finger's lift rather than its touch: the browser lets only the lift ask for the full
  // screen. A mouse's click asks for nothing (a desktop's window stays as the player left it).
  function onTouchEnd(event) {
    if (!wantsFullScreen(event)) return;
    window.removeEventListener('pointerup', onTouchEnd, true);
    page.fullScreen = 'asked';
    document.documentElement.requestFullscreen({navigationUI: 'hide'}).then(function () {
      page.fullScreen = 'granted';
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait').catch(function () {});
    }, function () {
      page.fullScreen = 'refused';
    });
  }
  window.addEventListener('pointerup', onTouchEnd, true);

  function inCopyableText(target) {
    return target instanceof Element && target.closest('#message, #report') !== null;
  }

  document.addEventListener('contextmenu', function (event) {
    if (!inCopyableText(event.target)) event.preventDefault();
  });
  // Safari's pinch, which it allows whatever the viewport says.
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });
})();
