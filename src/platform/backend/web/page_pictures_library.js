// The browser's side of the page's pictures (platform/backend/web/page_pictures.h), linked with
// --js-library: the canvas's pixels copied into a buffer of the GPU's own and read once the GPU is
// done with them, and PNG files encoded and decoded by a worker of the page, so that the page's
// thread waits for none of it.
mergeInto(LibraryManager.library, {
  $LePictures__deps: ['$GL', 'malloc', 'free'],
  $LePictures: {
    // How often the page looks whether the GPU has finished the copy.
    pollMilliseconds: 4,
    worker: null,
    jobs: {},  // id -> what to do with the worker's answer for that picture

    // The worker's script. Encoding: WebGL's rows, bottom up, turned into the picture's, top down,
    // for the browser's own PNG encoder. Decoding: the browser's image decoder, the pixels as the
    // file holds them (no premultiplied alpha, no colour conversion), R, G, B, A.
    workerSource: function() {
      return '(' + function() {
        var encode = function(job) {
          var stride = job.width * 4;
          var picture = new ImageData(job.width, job.height);
          for (var row = 0; row < job.height; ++row) {
            var from = (job.height - 1 - row) * stride;
            picture.data.set(job.pixels.subarray(from, from + stride), row * stride);
          }
          var canvas = new OffscreenCanvas(job.width, job.height);
          canvas.getContext('2d').putImageData(picture, 0, 0);
          return canvas.convertToBlob({type: 'image/png'})
              .then(function(blob) { return blob.arrayBuffer(); })
              .then(function(png) { postMessage({id: job.id, png: png}, [png]); });
        };
        var decode = function(job) {
          var decoder = new ImageDecoder(
              {data: job.png, type: 'image/png', premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
          return decoder.decode().then(function(result) {
            var frame = result.image;
            var swapped = /^BGR/.test(frame.format), opaque = /X$/.test(frame.format);
            var options = /^(RGB|BGR)[AX]$/.test(frame.format) ? {} : {format: 'RGBA'};
            var pixels = new Uint8Array(frame.allocationSize(options));
            return frame.copyTo(pixels, options).then(function() {
              for (var i = 0; i < pixels.length; i += 4) {
                if (swapped) {
                  var blue = pixels[i];
                  pixels[i] = pixels[i + 2];
                  pixels[i + 2] = blue;
                }
                if (opaque) pixels[i + 3] = 255;
              }
              var width = frame.displayWidth, height = frame.displayHeight;
              frame.close();
              decoder.close();
              postMessage({id: job.id, width: width, height: height, pixels: pixels}, [pixels.buffer]);
            });
          });
        };
        onmessage = function(event) {
          var job = event.data;
          var fail = function(error) { postMessage({id: job.id, error: String(error)}); };
          try {
            (job.pixels ? encode(job) : decode(job)).catch(fail);
          } catch (error) {
            fail(error);
          }
        };
      } + ')();';
    },

    // Hands `job` to the worker (made at the first use); `answer(data)` hears what it sends back,
    // or null when it failed (said on the console).
    send: function(job, transfer, answer) {
      try {
        if (!LePictures.worker) {
          var source = new Blob([LePictures.workerSource()], {type: 'text/javascript'});
          var worker = new Worker(URL.createObjectURL(source));
          worker.onmessage = function(event) {
            var waiting = LePictures.jobs[event.data.id];
            delete LePictures.jobs[event.data.id];
            if (event.data.error) console.error('pictures: the browser could not encode or decode one: ' + event.data.error);
            if (waiting) waiting(event.data.error ? null : event.data);
          };
          worker.onerror = function(event) {
            console.error('pictures: the worker failed: ' + event.message);
            event.preventDefault();
            var jobs = LePictures.jobs;
            LePictures.jobs = {};
            LePictures.worker = null;
            for (var id in jobs) jobs[id](null);
          };
          LePictures.worker = worker;
        }
        LePictures.worker.postMessage(job, transfer);
        LePictures.jobs[job.id] = answer;
      } catch (error) {
        console.error('pictures: no worker for them: ' + error);
        answer(null);
      }
    },

    // use(at, size) with `bytes` copied into the program's memory for the call; use(0, 0) without.
    withBytes: function(bytes, use) {
      if (!bytes) return use(0, 0);
      var at = _malloc(bytes.length);
      HEAPU8.set(bytes, at);
      try {
        use(at, bytes.length);
      } finally {
        _free(at);
      }
    },
  },

  le_page_pictures_available__deps: ['$GL'],
  le_page_pictures_available: function() {
    var gl = GL.currentContext && GL.currentContext.GLctx;
    var webgl2 = typeof WebGL2RenderingContext !== 'undefined' && gl instanceof WebGL2RenderingContext;
    var encodes = typeof Worker !== 'undefined' && typeof OffscreenCanvas !== 'undefined' &&
                  typeof OffscreenCanvas.prototype.convertToBlob === 'function';
    return webgl2 && encodes ? 1 : 0;
  },

  le_page_pictures_decodes: function() {
    return typeof Worker !== 'undefined' && typeof ImageDecoder !== 'undefined' ? 1 : 0;
  },

  // The rectangle at (x, y) (its lower left corner, as WebGL counts), width × height, of what the
  // canvas holds now, as PNG: done(id, png, size) from the event loop, png 0 when it failed.
  le_page_pictures_write_screen__deps: ['$LePictures'],
  le_page_pictures_write_screen: function(x, y, width, height, id, done) {
    var answer = function(data) {
      LePictures.withBytes(data && new Uint8Array(data.png), function(at, size) {
        {{{ makeDynCall('viii', 'done') }}}(id, at, size);
      });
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
        console.error('pictures: the canvas lost its WebGL context');
        return answer(null);
      }
      if (gl.getSyncParameter(copied, gl.SYNC_STATUS) !== gl.SIGNALED) return setTimeout(look, LePictures.pollMilliseconds);
      gl.deleteSync(copied);
      var pixels = new Uint8Array(size);
      gl.bindBuffer(gl.PIXEL_PACK_BUFFER, buffer);
      gl.getBufferSubData(gl.PIXEL_PACK_BUFFER, 0, pixels);
      gl.bindBuffer(gl.PIXEL_PACK_BUFFER, null);
      gl.deleteBuffer(buffer);
      LePictures.send({id: id, width: width, height: height, pixels: pixels}, [pixels.buffer], answer);
    };
    setTimeout(look, 0);
  },

  // The PNG file's `size` bytes at `png` decoded: done(id, pixels, size, width, height) from the
  // event loop, R, G, B, A rows top down; pixels 0 when it failed.
  le_page_pictures_read__deps: ['$LePictures'],
  le_page_pictures_read: function(png, size, id, done) {
    var bytes = HEAPU8.slice(png, png + size);
    LePictures.send({id: id, png: bytes.buffer}, [bytes.buffer], function(data) {
      LePictures.withBytes(data && data.pixels, function(at, size) {
        {{{ makeDynCall('viiiii', 'done') }}}(id, at, size, data ? data.width : 0, data ? data.height : 0);
      });
    });
  },
});
