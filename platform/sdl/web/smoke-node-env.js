// Loaded with `node -r` before the smoke program: Node has no Web Audio, so this stands in a minimal AudioContext
// (and the bits of document and navigator that SDL and emscripten's audio resume hook touch). It lets SDL's own browser audio driver open
// and lets the program pump one audio buffer through SDL's callback, which proves the callback path links and runs.
'use strict';

const processors = [];

class StubAudioContext {
  constructor() {
    this.sampleRate = 44100;
    this.currentTime = 0;
    this.state = 'running';
    this.destination = {};
  }
  createScriptProcessor(bufferSize, inputs, channels) {
    const node = { bufferSize, channels, onaudioprocess: null, connect() {}, disconnect() {} };
    processors.push(node);
    return node;
  }
  resume() { return Promise.resolve(); }
  suspend() { return Promise.resolve(); }
  close() { return Promise.resolve(); }
}

globalThis.AudioContext = StubAudioContext;
globalThis.document = {
  getElementById() { return null; },
  addEventListener() {},
  removeEventListener() {},
};

// SDL asks whether audio capture exists; a navigator without media devices says it does not.
if (typeof globalThis.navigator === 'undefined') globalThis.navigator = {};

// Returns how many sample frames SDL's callback filled, or -1 if no processor was opened.
globalThis.smokePumpAudio = function () {
  const node = processors[processors.length - 1];
  if (!node || typeof node.onaudioprocess !== 'function') return -1;
  const data = [];
  for (let c = 0; c < node.channels; c++) data.push(new Float32Array(node.bufferSize).fill(NaN));
  node.onaudioprocess({
    outputBuffer: { numberOfChannels: node.channels, length: node.bufferSize, getChannelData: (c) => data[c] },
  });
  return data[0].every((v) => !Number.isNaN(v)) ? node.bufferSize : 0;
};
