// Runs before the program starts: the settings folder lives in the browser's IndexedDB.
// It is read back before main() runs. The store's flush asks for a write (zukaPersist):
// the folder is read back first, so that what another tab of the game stored meanwhile
// is there, then the store writes its file, merging only its own changes over it (as two
// games on one file do on the desktop), and the folder goes back to the browser's
// storage; one write at a time, under a lock that every tab of the page shares where the
// browser has one (a flush during a write is written once that write ends).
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
  let store = 0;
  // One tab's read, merge and write at a time: without it two tabs could read the same
  // file and the later write would not hold the earlier one's change.
  function oneTabAtATime(work) {
    if (navigator.locks) return navigator.locks.request('zuka-settings', () => new Promise(work));
    return new Promise(work);
  }
  Module.zukaPersist = function (storeToWrite) {
    store = storeToWrite;
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    oneTabAtATime(function (done) {
      FS.syncfs(true, function (err) {
        if (err) console.warn('zuka: warning: the stored settings could not be read again (' + err + ')');
        let replaced = 0;
        try {
          replaced = Module._zukaWriteSettings(store);
        } catch (e) {
          console.warn('zuka: warning: the settings could not be written (' + e + ')');
        }
        // A write that left the file as it was has nothing to store.
        if (!replaced) {
          done();
          return;
        }
        FS.syncfs(false, function (err) {
          if (err) console.warn('zuka: warning: the settings could not be stored in the browser (' + err + ')');
          done();
        });
      });
    }).then(function () {
      writing = false;
      if (again) {
        again = false;
        Module.zukaPersist(store);
      }
    });
  };
  // True while a write to the browser's storage is under way or waiting (for tests).
  Module.zukaPersisting = function () {
    return writing || again;
  };
})();
