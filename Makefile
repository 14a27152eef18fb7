# SPDX-License-Identifier: MIT
# Common commands. Every target that builds first installs whatever system
# package is missing (scripts/install-deps.sh, sudo only when not root).

BUILD      ?= build
BENCH_DIR  ?= build-bench
FUZZ_DIR   ?= build-fuzz
ASAN_DIR   ?= build-asan
CROSS_DIR  ?= build-cross
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# Every time stamp the build and the package write is the last commit's (the
# changelog's outside a git checkout), so that two builds of one commit are
# the same byte for byte.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || \
  dpkg-parsechangelog -l packaging/changelog.Debian -S Timestamp)
export SOURCE_DATE_EPOCH

.PHONY: all deps configure build run test bench fuzz asan cross-test package screenshots format tidy clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts the program; without a display it runs under a virtual X server.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./$(BUILD)/ui/zolvex; \
	else echo "No display found: starting under Xvfb"; xvfb-run -a ./$(BUILD)/ui/zolvex; fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package, written into $(BUILD); scripts/check-package.sh checks it.
package: build
	cd $(BUILD) && cpack -G DEB

# The tests again, built with clang under AddressSanitizer and UBSan; the
# leaks of system libraries that tests/lsan.supp lists are not reported.
asan: export LSAN_OPTIONS ?= suppressions=$(CURDIR)/tests/lsan.supp
asan: deps
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DZOLVEX_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The calculation core, its tests and the digest program built for i686,
# armhf, aarch64, s390x, Windows and wasm32 and run under emulators; every
# machine's digest must equal this machine's (scripts/cross-test.sh).
cross-test: deps
	CROSS_DIR=$(CROSS_DIR) JOBS=$(JOBS) bash scripts/cross-test.sh

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLVEX_TESTS=OFF -DZOLVEX_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done

# Each fuzz target to 10 million runs or FUZZ_SECONDS, in parallel, from its seed corpus.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZOLVEX_UI=OFF -DZOLVEX_TESTS=OFF -DZOLVEX_FUZZ=ON $(CMAKE_ARGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/run-fuzzers.sh $(FUZZ_DIR)/fuzz

# Each window rendered off screen into docs/screenshots/.
screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/ui/screenshots/zolvex_screenshots docs/screenshots
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/compare/screenshots/zolvex_compare_screenshot examples/plans.toml \
	  docs/screenshots/compare.png
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/compare/screenshots/zolvex_compare_screenshot examples/plans-today.toml \
	  docs/screenshots/compare_billed.png "Пакет 600"

# The C++ sources laid out as .clang-format says; .clang-tidy's checks over
# the build's compile commands.
format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

tidy: build
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet "$$PWD/(calc|base|plans|costs|calls|cli|compare|desktop|ui|tests)/"

clean:
	rm -rf $(BUILD) $(BENCH_DIR) $(FUZZ_DIR) $(ASAN_DIR) $(CROSS_DIR)
