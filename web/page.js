// The page around the game: the loading bar, notices, sound after the first gesture and none while
// hidden, the service worker, and the window.orvo hook that tests and the page use.
(function() {
  'use strict';
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var label = loading.querySelector('.label');
  var notice = document.getElementById('notice');

  function showProgress(fraction, text) {
    var percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    fill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    label.textContent = text;
  }

  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  // Browsers start sound only after a gesture: every audio context the game opens is resumed on
  // the first touch, click or key that counts as one (touchstart does not).
  var audioContexts = [];
  var NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    var TrackedAudioContext = function(options) {
      var context = new NativeAudioContext(options);
      audioContexts.push(context);
      return context;
    };
    TrackedAudioContext.prototype = NativeAudioContext.prototype;
    window.AudioContext = TrackedAudioContext;
    if (window.webkitAudioContext) window.webkitAudioContext = TrackedAudioContext;
  }
  var gestured = false;
  function resumeSound() {
    gestured = true;
    if (document.hidden) return;
    audioContexts.forEach(function(context) {
      if (context.state === 'suspended') context.resume();
    });
  }
  ['touchend', 'pointerup', 'keydown'].forEach(function(type) {
    window.addEventListener(type, resumeSound, {capture: true, passive: true});
  });
  // A hidden page is silent (the game holds its sounds where they are), and plays on when shown.
  document.addEventListener('visibilitychange', function() {
    if (!document.hidden) {
      if (gestured) resumeSound();
      return;
    }
    audioContexts.forEach(function(context) {
      if (context.state === 'running') context.suspend();
    });
  });

  // After one visit the game starts without network: the service worker keeps this build. Each
  // start looks for a new build, which then takes over on the start after.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').then(function(registration) {
        // Offline, or the host is away: next time. (A browser that keeps workers out gives none.)
        if (registration) registration.update().catch(function() {});
      }, function(error) {
        console.warn('orvo: the game will need the network to start: ' + error.message);
      });
    });
  }

  // A shared level's link ("...#level=...") is played first; one opened while the game runs starts
  // it again with that level. "?date=YYYY-MM-DD" sets the game's calendar day, as --date does.
  var linked = location.hash.indexOf('#level=') === 0;
  var day = new URLSearchParams(location.search).get('date');
  // Only a day that exists: the game would not start on another.
  var when = /^\d{4}-\d{2}-\d{2}$/.test(day || '') && new Date(day + 'T00:00:00Z');
  if (!when || isNaN(when) || when.toISOString().slice(0, 10) !== day) day = null;
  var programArguments = (linked ? ['--open-link', location.href] : []).concat(day ? ['--date', day] : []);
  window.addEventListener('hashchange', function() {
    if (location.hash.indexOf('#level=') === 0) location.reload();
  });

  var started = false;
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: programArguments,
    // The asset package reports "Downloading data... (loaded/total)" as it arrives.
    setStatus: function(text) {
      var bytes = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (bytes) showProgress(Number(bytes[1]) / Number(bytes[2]), 'Loading…');
      else if (!started && text) showProgress(1, 'Starting…');
    },
    monitorRunDependencies: function() {},
    onStorageRefused: function() {
      showNotice('This browser does not let the game store data here, so your progress will be lost ' +
                 'when the page closes. The game still plays.');
    },
    onRuntimeInitialized: function() {
      started = true;
      showProgress(1, 'Starting…');
      requestAnimationFrame(function() {
        loading.classList.add('done');
      });
    },
    onAbort: function(reason) {
      showNotice('The game stopped: ' + reason + '. Reload the page to play again.');
    },
    printErr: function(text) {
      console.error(text);
      if (/^(\[error\]|orvo:)/.test(text) && !started) showNotice(text);
    },
  };

  // A page opened with ?insets=LEFT,TOP,RIGHT,BOTTOM (CSS pixels) stands for a phone with a notch,
  // which desktop browsers cannot show.
  var givenInsets = (function() {
    var m = /[?&]insets=(\d{1,3}),(\d{1,3}),(\d{1,3}),(\d{1,3})(?:&|$)/.exec(location.search);
    return m ? m.slice(1).map(Number) : null;
  })();

  window.orvo = {
    // What the notch and rounded corners take from the window: [left, top, right, bottom], CSS pixels.
    safeAreaInsets: function() {
      if (givenInsets) return givenInsets;
      var probe = document.getElementById('safe-area');
      if (!probe) return [0, 0, 0, 0];
      var style = getComputedStyle(probe);
      return [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(function(v) {
        return parseFloat(v) || 0;
      });
    },
    // The running level as --dump-state writes it.
    dumpState: function() {
      return window.Module.dumpState ? window.Module.dumpState() : null;
    },
    // True while a write of the data folder to the browser's storage is under way or to be retried.
    storageBusy: function() {
      return window.Module.storageState ? window.Module.storageState() !== 'stored' : false;
    },
    // 'stored', 'storing' or 'retrying' (a write failed and is tried again later).
    storageState: function() {
      return window.Module.storageState ? window.Module.storageState() : 'stored';
    },
    // 'none' before the game opened sound, else 'running' once every audio context plays.
    soundState: function() {
      if (!audioContexts.length) return 'none';
      return audioContexts.every(function(c) { return c.state === 'running'; }) ? 'running' : 'suspended';
    },
  };
})();
