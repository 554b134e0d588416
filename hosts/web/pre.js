// Runs before the program starts: the settings folder lives in the browser's IndexedDB.
// It is read back before main() runs, and written back after every flush of the store,
// one write at a time (a flush during a write is written once that write ends).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persistent'); // the same folder as kBrowserStorageFolder
  FS.mount(IDBFS, {}, '/persistent');
  addRunDependency('zuka-settings');
  FS.syncfs(true, function (err) {
    if (err) console.warn('zuka: warning: the stored settings could not be read (' + err + '); the game starts from its defaults');
    removeRunDependency('zuka-settings');
  });
});

(function () {
  let writing = false;
  let again = false;
  Module.zukaPersist = function () {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) console.warn('zuka: warning: the settings could not be stored in the browser (' + err + ')');
      if (again) {
        again = false;
        Module.zukaPersist();
      }
    });
  };
  // True while a write to the browser's storage is under way or waiting (for tests).
  Module.zukaPersisting = function () {
    return writing || again;
  };
})();
