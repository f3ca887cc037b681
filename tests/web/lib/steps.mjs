// A test's steps in order: once one fails, the rest cannot be reached and are skipped. Each step
// prints its outcome and time; the closing line counts them.
export class Steps {
  constructor(prefix) {
    this.prefix = prefix;
    this.passed = 0;
    this.failures = [];
    this.skipped = 0;
  }

  // Runs `body` as the step `name` unless an earlier step of the same chain failed.
  async run(name, body, chain = 'main') {
    if (this.failures.some((failure) => failure.chain === chain)) {
      this.skipped += 1;
      console.log(`${this.prefix}: skip ${name}`);
      return false;
    }
    const started = Date.now();
    try {
      await body();
      this.passed += 1;
      console.log(`${this.prefix}: ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
      return true;
    } catch (error) {
      this.failures.push({chain, name, error});
      console.log(`${this.prefix}: FAIL ${name}: ${error && error.message || error}`);
      return false;
    }
  }

  get failed() {
    return this.failures.length;
  }

  summary() {
    return `${this.passed} passed, ${this.failed} failed, ${this.skipped} skipped`;
  }
}
