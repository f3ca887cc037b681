# The two everyday commands: `make play` and `make test`. Both install what is missing first.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ARGS ?=
RUNS ?= 200
SOAK_MINUTES ?= 60
BALANCE_OUT ?= $(BUILD)/balance
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
WEB_DEPS ?= $(or $(LE_WEB_DEPS),$(or $(XDG_CACHE_HOME),$(HOME)/.cache)/level-eater-web-wasm-exceptions)

.PHONY: play test test-sanitize fuzz bench lint setup build format faults balance soak e2e web web-serve

setup:
	@bash scripts/setup-deps

build: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/app/level-eater $(ARGS)

# Each test program whole and shuffled first (state one case leaves for the next), then every case
# in a process of its own.
test: build
	@bash scripts/test-shuffled $(BUILD)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: setup
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DLE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The full fault trials on real runs: kill -9 at random moments of the bot's play, and starts on
# garbage in every stored key and on unusable settings files and data folders. `make test` runs a
# short version of each.
faults: build
	BUILD=$(BUILD) python3 tests/faults/kill_trials.py --trials 100
	BUILD=$(BUILD) python3 tests/faults/garbage_starts.py --jobs $(JOBS)
	BUILD=$(BUILD) python3 tests/faults/signal_trials.py

# The whole flow in a real window under a virtual X display, played with the mouse through xdotool;
# screenshots of every screen in E2E_SHOTS. Skipped, and says so, where Xvfb or xdotool is missing.
E2E_SHOTS ?= $(BUILD)/e2e
e2e: build
	BUILD=$(BUILD) python3 tests/e2e/window_flow.py --shots $(E2E_SHOTS)

# The bot back to back at full speed for SOAK_MINUTES: memory flat, pools bounded, frames in budget.
soak: build
	BUILD=$(BUILD) python3 tests/faults/soak.py --minutes $(SOAK_MINUTES)

# The level table's balance: RUNS headless bot runs on as many seeds, charted into BALANCE_OUT
# (runs.csv, balance.png, summary.txt).
balance: build
	./$(BUILD)/tools/balance_report --runs $(RUNS) --out $(BALANCE_OUT)

# Every parser's fuzz target, built with clang and run for FUZZ_SECONDS seconds each (fuzz/README.md).
fuzz: setup
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DLE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++-16 >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@bash fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The browser build: the browser's libraries first (scripts/setup-web-deps, quick once built), then
# the game with emscripten into $(WEB_BUILD)/dist, a folder any static host serves as it is. Prints
# each file's size and what the browser downloads compressed. A build folder configured against
# other libraries (another cache, or one built for another exception model) starts a fresh CMake
# cache: it would keep the paths and flags it found then, and link the game with mismatched code.
web:
	@LE_WEB_DEPS=$(WEB_DEPS) bash scripts/setup-web-deps
	@cmp -s $(WEB_DEPS)/web-deps.cmake $(WEB_BUILD)/web-deps.cmake || rm -f $(WEB_BUILD)/CMakeCache.txt
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -C $(WEB_DEPS)/web-deps.cmake \
	  -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cp $(WEB_DEPS)/web-deps.cmake $(WEB_BUILD)/web-deps.cmake
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)
	@bash scripts/web-sizes $(WEB_BUILD)/dist

# Serves the browser build on this machine only: http://127.0.0.1:$(WEB_PORT)/
web-serve: web
	@echo "Level Eater on http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/dist

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

lint:
	@python3 scripts/check-layers

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

# The page in Debian's Chromium on a phone-sized touch screen (tests/web): the whole flow played by
# touch, the coins kept over a reload, and the bot's fixed-step runs against the desktop's report;
# screenshots and the page's console logs in build-web/web-test. Skipped, and says so, without
# emscripten or Chromium.
.PHONY: web-test web-bench
web-test: build
	@bash tests/web/run test

# The page's start-up, frame times and download size against the desktop's, as ratios.
web-bench: build
	@bash tests/web/run bench
