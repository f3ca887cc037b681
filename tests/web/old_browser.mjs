// A browser whose WebAssembly has no exception handling (one not updated since 2021-2022): the
// program, which throws and catches with WebAssembly's own exceptions, would not compile there. The
// page must say so at once, in words a player can act on, and not download the program.
import {GamePage} from './lib/game_page.mjs';

// WebAssembly as such a browser has it: a module holding a try block is refused, by the validator
// and by every way of compiling it.
function withoutExceptionHandling() {
  const refuse = () => Promise.reject(new WebAssembly.CompileError('invalid opcode 0x6'));
  WebAssembly.validate = () => false;
  WebAssembly.compile = refuse;
  WebAssembly.instantiate = refuse;
  WebAssembly.compileStreaming = refuse;
  WebAssembly.instantiateStreaming = refuse;
}

export async function checkOldBrowser({browser, origin, shots, steps}) {
  const context = await browser.createBrowserContext();
  try {
    await steps.run('a browser without WebAssembly exceptions: the page says so and downloads no program', async () => {
      const game = await GamePage.open(context, shots);
      await game.page.evaluateOnNewDocument(withoutExceptionHandling);
      const fetched = [];
      game.page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
      await game.navigate(origin + '/index.html');
      await game.waitFor('the page\'s refusal', () => game.seen.state === 'no-webassembly', 20);
      await game.shot('no-wasm-exceptions');
      const {message} = game.seen;
      console.log(`web-test: the page said ${JSON.stringify(message)}`);
      if (!/cannot run Level Eater: its WebAssembly has no exception handling/.test(message)) {
        throw game.failure(`the page's message: ${JSON.stringify(message)}`);
      }
      const program = fetched.filter((file) => /level-eater\.(js|wasm|data)$/.test(file));
      if (program.length) throw game.failure(`the page fetched ${program.join(', ')}`);
    }, 'old');
  } finally {
    await context.close().catch(() => {});
  }
}
