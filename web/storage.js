// Runs inside the game's module before main (emcc --pre-js): where the game finds its assets, and
// the data folder kept in IndexedDB. A browser that refuses storage leaves the folder in memory:
// the game plays on and the page is told, through Module.onStorageRefused, once.

var orvoDataFolder = '/orvo';
var orvoFlush = {running: false, again: false, refused: false};

function orvoStorageRefused(error) {
  if (orvoFlush.refused) return;
  orvoFlush.refused = true;
  if (Module['onStorageRefused']) Module['onStorageRefused'](String(error && error.message || error));
}

// Writes the data folder back to IndexedDB; a write during a flush gets a flush of its own after.
function orvoFlushStorage() {
  if (orvoFlush.refused) return;
  if (orvoFlush.running) {
    orvoFlush.again = true;
    return;
  }
  orvoFlush.running = true;
  if (Module['onStorageFlushStarted']) Module['onStorageFlushStarted']();
  FS.syncfs(false, function(error) {
    orvoFlush.running = false;
    if (Module['onStorageFlushed']) Module['onStorageFlushed']();
    if (error) return orvoStorageRefused(error);
    if (orvoFlush.again) {
      orvoFlush.again = false;
      orvoFlushStorage();
    }
  });
}

// The install's settings (src/app/InstallSettings.h) come as settings.json beside the page, if
// the server has one. A server that answers every path with its page gives no JSON: none then.
// Any other failure leaves the pass phrase unknown, so the game must not touch the save: it is
// told why in settings.json.unavailable.
function orvoLoadInstallSettings() {
  FS.mkdir('/install');  // platform::kInstallSettingsFolder
  addRunDependency('orvo-settings');
  fetch('settings.json', {cache: 'no-cache'})
      .then(function(response) {
        if (response.status === 404) return {};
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
