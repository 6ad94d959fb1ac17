# The two commands of the README: `make run` and `make test`. Both install what
# is missing (scripts/setup.sh), configure and build first.

BUILD     ?= build/release
SANITIZE  ?= OFF
BENCH     ?= ON
JOBS      ?= $(shell nproc)
SECONDS   ?= 120
TYPE      ?= Release
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) -DTARN_SANITIZE=$(SANITIZE) -DTARN_BUILD_BENCH=$(BENCH)

FUZZ_BUILD ?= build/fuzz
FUZZ_RUNS ?= 100000
# CI fuzzes with a fixed seed, so the same tree always meets the same inputs; make fuzz roams.
FUZZ_SEED ?= 1
FUZZ_SECONDS ?= 600

.PHONY: setup configure build run test bench asan android fuzz fuzz-ci fuzz-build clean format

setup:
	@./scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# A window where there is a display; otherwise the game plays itself headless.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/bin/game; \
	else \
	  echo "No display: playing $(SECONDS) s headless"; \
	  $(BUILD)/bin/game --headless --autoplay --seconds $(SECONDS); \
	fi

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done | tee $(BUILD)/bench.log
	@echo "== Goals"; grep -a -o 'GOAL .*' $(BUILD)/bench.log

asan:
	@$(MAKE) test BUILD=build/asan SANITIZE=ON BENCH=OFF TYPE=Sanitize

# The APK for Android phones: needs ANDROID_HOME and ANDROID_NDK_HOME (docs/android.md).
android:
	@./android/build.sh

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# The fuzz targets (clang's libFuzzer with the sanitizers): `make fuzz` runs each for
# FUZZ_SECONDS, `make fuzz-ci` (called by .ci/run) for FUZZ_RUNS inputs each.
fuzz-build: setup
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DTARN_FUZZ=ON \
	  -DTARN_BUILD_TESTS=OFF -DTARN_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	@fuzz/run $(FUZZ_BUILD) -max_total_time=$(FUZZ_SECONDS)

fuzz-ci: fuzz-build
	@fuzz/run $(FUZZ_BUILD) -runs=$(FUZZ_RUNS) -seed=$(FUZZ_SEED)

clean:
	rm -rf build
