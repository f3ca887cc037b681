// The browser's side of the page's screen capture (platform/backend/web/page_capture.h), linked with
// --js-library: the canvas's pixels copied into a buffer of the GPU's own, read once the GPU is done
// with them, and encoded as PNG by a worker of the page, so that the page's thread never waits for
// either.
mergeInto(LibraryManager.library, {
  $LeCapture__deps: ['$GL', 'malloc', 'free'],
  $LeCapture: {
    // How often the page looks whether the GPU has finished the copy.
    pollMilliseconds: 4,
    worker: null,
    jobs: {},  // id -> the answer for that picture, once the worker sends it

    // The worker's script: WebGL's rows, bottom up, turned into the picture's, top down, and
    // encoded by the browser's own PNG encoder.
    encoderSource: function() {
      return '(' + function() {
        onmessage = function(event) {
          var job = event.data;
          var fail = function(error) { postMessage({id: job.id, error: String(error)}); };
          try {
            var stride = job.width * 4;
            var picture = new ImageData(job.width, job.height);
            for (var row = 0; row < job.height; ++row) {
              var from = (job.height - 1 - row) * stride;
              picture.data.set(job.pixels.subarray(from, from + stride), row * stride);
            }
            var canvas = new OffscreenCanvas(job.width, job.height);
            canvas.getContext('2d').putImageData(picture, 0, 0);
            canvas.convertToBlob({type: 'image/png'})
                .then(function(blob) { return blob.arrayBuffer(); })
                .then(function(png) { postMessage({id: job.id, png: png}, [png]); }, fail);
          } catch (error) {
            fail(error);
          }
        };
      } + ')();';
    },

    encoder: function() {
      if (LeCapture.worker) return LeCapture.worker;
      var source = new Blob([LeCapture.encoderSource()], {type: 'text/javascript'});
      var worker = new Worker(URL.createObjectURL(source));
      worker.onmessage = function(event) {
        var answer = LeCapture.jobs[event.data.id];
        delete LeCapture.jobs[event.data.id];
        if (event.data.error) console.error('screen capture: the picture could not be encoded: ' + event.data.error);
        if (answer) answer(event.data.png ? new Uint8Array(event.data.png) : null);
      };
      worker.onerror = function(event) {
        console.error('screen capture: the encoder failed: ' + event.message);
        event.preventDefault();
        var jobs = LeCapture.jobs;
        LeCapture.jobs = {};
        LeCapture.worker = null;
        for (var id in jobs) jobs[id](null);
      };
      return (LeCapture.worker = worker);
    },
  },

  le_page_capture_available__deps: ['$GL'],
  le_page_capture_available: function() {
    var gl = GL.currentContext && GL.currentContext.GLctx;
    var webgl2 = typeof WebGL2RenderingContext !== 'undefined' && gl instanceof WebGL2RenderingContext;
    var encodes = typeof Worker !== 'undefined' && typeof OffscreenCanvas !== 'undefined' &&
                  typeof OffscreenCanvas.prototype.convertToBlob === 'function';
    return webgl2 && encodes ? 1 : 0;
  },

  // The rectangle at (x, y) (its lower left corner, as WebGL counts), width × height, of what the
  // canvas holds now, as PNG: done(id, png, size) from the event loop, png 0 when it failed.
  le_page_capture_start__deps: ['$LeCapture'],
  le_page_capture_start: function(x, y, width, height, id, done) {
    var answer = function(png) {
      if (!png) return {{{ makeDynCall('viii', 'done') }}}(id, 0, 0);
      var bytes = _malloc(png.length);
      HEAPU8.set(png, bytes);
      try {
        {{{ makeDynCall('viii', 'done') }}}(id, bytes, png.length);
      } finally {
        _free(bytes);
      }
    };
    var gl = GL.currentContext.GLctx;
    var size = width * height * 4;
    var buffer = gl.createBuffer();
    // The copy is the GPU's to make after the frame's drawing; the page goes on at once.
    gl.bindBuffer(gl.PIXEL_PACK_BUFFER, buffer);
    gl.bufferData(gl.PIXEL_PACK_BUFFER, size, gl.STREAM_READ);
    gl.readPixels(x, y, width, height, gl.RGBA, gl.UNSIGNED_BYTE, 0);
    gl.bindBuffer(gl.PIXEL_PACK_BUFFER, null);
    var copied = gl.fenceSync(gl.SYNC_GPU_COMMANDS_COMPLETE, 0);
    gl.flush();
    var look = function() {
      if (gl.isContextLost()) {
        console.error('screen capture: the canvas lost its WebGL context');
        return answer(null);
      }
      if (gl.getSyncParameter(copied, gl.SYNC_STATUS) !== gl.SIGNALED) return setTimeout(look, LeCapture.pollMilliseconds);
      gl.deleteSync(copied);
      var pixels = new Uint8Array(size);
      gl.bindBuffer(gl.PIXEL_PACK_BUFFER, buffer);
      gl.getBufferSubData(gl.PIXEL_PACK_BUFFER, 0, pixels);
      gl.bindBuffer(gl.PIXEL_PACK_BUFFER, null);
      gl.deleteBuffer(buffer);
      try {
        LeCapture.encoder().postMessage({id: id, width: width, height: height, pixels: pixels}, [pixels.buffer]);
        LeCapture.jobs[id] = answer;
      } catch (error) {
        console.error('screen capture: no worker to encode the picture: ' + error);
        answer(null);
      }
    };
    setTimeout(look, 0);
  },
});
