// Runs inside the game's module before main (emcc --pre-js): where the game finds its assets, and
// the data folder kept in IndexedDB. A browser that refuses storage leaves the folder in memory:
// the game plays on and the page is told, through Module.onStorageRefused, once. One tab at a time
// writes the folder: the first takes the page's lock on it and keeps it while it lives; a tab
// started while another holds it reads the folder and never writes it back.

var orvoDataFolder = '/orvo';
// A flush that fails (the storage full or busy for a moment) is tried again after `delay`, which
// doubles from half a second to half a minute until one succeeds.
var orvoFlush = {running: false, again: false, refused: false, retry: null, delay: 0, warned: false};
// Whether this tab holds the data folder. A browser without Web Locks has one tab to go by: this.
var orvoFolderLock = {held: true};

// Takes the lock before the game starts; held until the tab goes, as the promise never settles.
// (Names in brackets: Closure Compiler knows no Web Locks and would rename them.)
function orvoTakeFolderLock() {
  var locks = navigator['locks'];
  if (!locks) return;
  addRunDependency('orvo-lock');
  locks['request']('orvo-data-folder', {'ifAvailable': true}, function(lock) {
    orvoFolderLock.held = lock !== null;
    removeRunDependency('orvo-lock');
    return lock ? new Promise(function() {}) : null;
  })['catch'](function(error) {
    console.warn('orvo: could not take the data folder lock: ' + (error && error.message || error));
    removeRunDependency('orvo-lock');
  });
}

function orvoStorageRefused(error) {
  if (orvoFlush.refused) return;
  orvoFlush.refused = true;
  if (Module['onStorageRefused']) Module['onStorageRefused'](String(error && error.message || error));
}

// Writes the data folder back to IndexedDB; a write during a flush gets a flush of its own after.
function orvoFlushStorage() {
  if (orvoFlush.refused || !orvoFolderLock.held) return;
  if (orvoFlush.running) {
    orvoFlush.again = true;
    return;
  }
  clearTimeout(orvoFlush.retry);
  orvoFlush.retry = null;
  orvoFlush.running = true;
  orvoFlush.again = false;
  var finished = function(error) {
    orvoFlush.running = false;
    if (error) {
      if (!orvoFlush.warned) console.warn('orvo: progress not stored yet, will retry: ' + (error.message || error));
      orvoFlush.warned = true;
      orvoFlush.delay = Math.min(Math.max(orvoFlush.delay * 2, 500), 30000);
      orvoFlush.retry = setTimeout(orvoFlushStorage, orvoFlush.delay);
    } else {
      if (orvoFlush.warned) console.info('orvo: progress stored again');
      orvoFlush.warned = false;
      orvoFlush.delay = 0;
      if (orvoFlush.again) orvoFlushStorage();
    }
  };
  try {
    FS.syncfs(false, finished);
  } catch (error) {
    finished(error);
  }
}

// After a win: the browser is asked, once a run, to keep the site's storage when space runs short
// (it may clear it otherwise). Module.persistState() tells what it answered.
var orvoPersist = {state: 'not asked'};
function orvoPersistStorage() {
  if (orvoPersist.state !== 'not asked') return;
  var storage = navigator['storage'];
  if (!storage || !storage['persist']) {
    orvoPersist.state = 'unsupported';
    return;
  }
  orvoPersist.state = 'asked';
  storage['persist']().then(
      function(granted) {
        orvoPersist.state = granted ? 'granted' : 'refused';
      },
      function() {
        orvoPersist.state = 'refused';
      });
}
Module['persistState'] = function() {
  return orvoPersist.state;
};

// Where the data folder stands: 'stored' in IndexedDB, 'storing' (a flush under way) or 'retrying'
// (a flush failed and waits for its next try).
Module['storageState'] = function() {
  return orvoFlush.running ? 'storing' : orvoFlush.retry !== null ? 'retrying' : 'stored';
};

// A page hidden or closing may never run again: what is waiting is flushed now, not after its delay.
document.addEventListener('visibilitychange', function() {
  if (document.visibilityState === 'hidden' && orvoFlush.retry !== null) orvoFlushStorage();
});
window.addEventListener('pagehide', function() {
  if (orvoFlush.retry !== null) orvoFlushStorage();
});

// The install's settings (src/app/InstallSettings.h) come as settings.json beside the page, if
// the server has one. A server that answers every path with its page gives no JSON: none then.
// Any other failure leaves the pass phrase unknown, so the game must not touch the save: it is
// told why in settings.json.unavailable.
function orvoLoadInstallSettings() {
  FS.mkdir('/install');  // platform::kInstallSettingsFolder
  addRunDependency('orvo-settings');
  fetch('settings.json', {cache: 'no-cache'})
      .then(function(response) {
        // 204: the service worker's answer for a host known to have none.
        if (response.status === 404 || response.status === 204) return {};
        if (!response.ok) return {failed: 'HTTP ' + response.status};
        if (!/json/.test(response.headers.get('Content-Type') || '')) return {};
        return response.text().then(function(text) {
          return {text: text};
        });
      })
      .catch(function() {
        return {failed: 'no answer'};
      })
      .then(function(settings) {
        if (settings.text !== undefined) FS.writeFile('/install/settings.json', settings.text);
        if (settings.failed) FS.writeFile('/install/settings.json.unavailable', settings.failed);
        removeRunDependency('orvo-settings');
      });
}

Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  ENV['ORVO_ASSETS'] = '/assets';
  ENV['XDG_DATA_HOME'] = '/';  // the data folder is $XDG_DATA_HOME/orvo
  orvoTakeFolderLock();
  orvoLoadInstallSettings();
  FS.mkdir(orvoDataFolder);
  FS.mount(IDBFS, {}, orvoDataFolder);
  addRunDependency('orvo-storage');
  try {
    FS.syncfs(true, function(error) {
      if (error) orvoStorageRefused(error);
      removeRunDependency('orvo-storage');
    });
  } catch (error) {  // some browsers throw from indexedDB.open itself
    orvoStorageRefused(error);
    removeRunDependency('orvo-storage');
  }
});

// The running level as --dump-state writes it; null until the game has started.
Module['dumpState'] = function() {
  return runtimeInitialized ? JSON.parse(UTF8ToString(_orvo_dump_state())) : null;
};
