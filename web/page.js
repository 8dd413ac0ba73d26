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
  // start, and each return to the page, looks for a new build; one that arrived takes over between
  // two levels (the page starts again), and the player is told first.
  function lookForUpdate() {
    navigator.serviceWorker.getRegistration().then(function(registration) {
      if (registration) return registration.update();
    }).catch(function() {});
  }
  if ('serviceWorker' in navigator) {
    document.addEventListener('visibilitychange', function() {
      if (!document.hidden) lookForUpdate();
    });
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').then(function(registration) {
        // Offline, or the host is away: next time. (A browser that keeps workers out gives none.)
        if (!registration) return;
        lookForUpdate();
        takeOverBetweenLevels(registration);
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
  // Once a new build waits, the next level's start (after a level ended, its progress stored)
  // hands the page to it. The page that started with no worker gets none: nothing to take over.
  function takeOverBetweenLevels(registration) {
    if (!navigator.serviceWorker.controller) return;
    var told = false, levelEnded = false, handedOver = false;
    navigator.serviceWorker.addEventListener('controllerchange', function() {
      if (handedOver) location.reload();
    });
    setInterval(function() {
      if (!registration.waiting || handedOver) return;
      if (!told) {
        told = true;
        showNotice('A new version of the game is ready: it starts after this level.');
      }
      var now = window.orvo.dumpState();
      if (!now) return;
      if (now.state === 'win' || now.state === 'lose') levelEnded = true;
      var nextLevel = levelEnded && now.state === 'play' && now.screens.indexOf('Home') >= 0;
      if (nextLevel && window.orvo.storageState() === 'stored') {
        handedOver = true;
        showNotice('Starting the new version…');
        registration.waiting.postMessage('take over');
      }
    }, 500);
  }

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
    // The game's log: only its errors are the console's errors, so that they stand out.
    printErr: function(text) {
      var error = /^(\[error\]|orvo:)/.test(text);
      if (error) console.error(text);
      else if (/^\[warning\]/.test(text)) console.warn(text);
      else console.info(text);
      if (error && !started) showNotice(text);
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
    // 'not asked', 'asked', 'granted', 'refused' or 'unsupported': whether the browser was asked to
    // keep the game's storage for good, which it is after the first win.
    persistState: function() {
      return window.Module.persistState ? window.Module.persistState() : 'not asked';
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
