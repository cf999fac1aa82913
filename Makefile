# MESTUL: the two commands of the README.
#   make run   installs what is missing, builds and starts the program
#   make test  installs what is missing, then: the layout check, a build with
#              every warning an error and its tests, ASan+UBSan (leaks too) and
#              ThreadSanitizer over the tests that run threads
#   make package  installs what packaging needs too, builds the Debian package in build-pkg/
#   make web   installs emscripten (and Chromium for the tests), builds the page in build-web/
#   make web-serve  builds the page and serves it on http://127.0.0.1:$(WEB_PORT)/
#   make test-web   builds the page and mestul-cli, runs the page's tests in headless Chromium
#
# Each build has its own folder.  build/, which `make run` and `make bench`
# use, never has -Werror: a newer compiler's new warnings must not stop the
# program from being built.  The test builds (build-test/, build-asan/,
# build-tsan/) have it.
JOBS ?= $(shell nproc)
BUILD ?= build
BUILD_TEST ?= build-test
BUILD_SAN ?= build-asan
BUILD_TSAN ?= build-tsan
BUILD_PKG ?= build-pkg
BUILD_WEB ?= build-web
WEB_PORT ?= 8023

.PHONY: run test format-check check check-san check-tsan build build-test build-san build-tsan deps package bench fuzz clean \
        web-deps web web-serve test-web

deps:
	@sh scripts/install-deps.sh

# Configured again when this file changes, so that a folder configured by an
# older Makefile takes the options below.
$(BUILD)/CMakeCache.txt: Makefile
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMESTUL_WERROR=OFF
	@touch $@

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD_TEST)/CMakeCache.txt: Makefile
	cmake -S . -B $(BUILD_TEST) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMESTUL_WERROR=ON
	@touch $@

build-test: deps $(BUILD_TEST)/CMakeCache.txt
	cmake --build $(BUILD_TEST) -j $(JOBS)

$(BUILD_SAN)/CMakeCache.txt: Makefile
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DMESTUL_SANITIZE=ON -DMESTUL_BUILD_BENCH=OFF -DMESTUL_WERROR=ON
	@touch $@

build-san: deps $(BUILD_SAN)/CMakeCache.txt
	cmake --build $(BUILD_SAN) -j $(JOBS)

# Only what the tests that run threads need (tests/CMakeLists.txt names them).
$(BUILD_TSAN)/CMakeCache.txt: Makefile
	cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMESTUL_TSAN=ON -DMESTUL_BUILD_BENCH=OFF -DMESTUL_WERROR=ON
	@touch $@

build-tsan: deps $(BUILD_TSAN)/CMakeCache.txt
	cmake --build $(BUILD_TSAN) -j $(JOBS) --target mestul_thread_tests

run: build
	./$(BUILD)/app/mestul

# The passes are their own targets, so that `make -k test` runs the later
# ones even when an earlier one has a failure.
test: format-check check check-san check-tsan

# The sources as clang-format lays them out (sh scripts/check-format.sh --fix rewrites them).
format-check: deps
	@sh scripts/check-format.sh

check: build-test
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_TEST) --output-on-failure -j $(JOBS)

# Leak detection is on (cmake/sanitizer_options.cpp) but for the window tests,
# where Qt keeps allocations for the whole run on purpose.
check-san: build-san
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

check-tsan: build-tsan
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_TSAN) --output-on-failure -j $(JOBS)

# The Debian package: $(BUILD_PKG)/mestul_<version>-1_<arch>.deb (a Release build, no tests).
package:
	@sh scripts/install-deps.sh package
	cmake -S . -B $(BUILD_PKG) -DCMAKE_BUILD_TYPE=Release -DMESTUL_BUILD_TESTS=OFF -DMESTUL_BUILD_BENCH=OFF
	cmake --build $(BUILD_PKG) -j $(JOBS)
	cd $(BUILD_PKG) && cpack -G DEB

bench: deps $(BUILD)/CMakeCache.txt web
	@sh scripts/install-deps.sh bench
	cmake -S . -B $(BUILD) >/dev/null  # finds libhangul once it is installed
	cmake --build $(BUILD) -j $(JOBS)
	BUILD_WEB=$(BUILD_WEB) python3 scripts/bench.py $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_TEST) $(BUILD_SAN) $(BUILD_TSAN) $(BUILD_PKG) $(BUILD_WEB)

# The page: the engines through emscripten into $(BUILD_WEB)/ (index.html,
# page.js, mestul.js, mestul.wasm).  emscripten's JavaScript passes need
# node's acorn (node-acorn), which Debian's node finds in /usr/share/nodejs by
# itself and another node (nodesource's) through NODE_PATH.  Debian's
# emscripten comes with its libraries built (a frozen cache): any user builds
# the page.
WEB_ENV = NODE_PATH=/usr/share/nodejs
web-deps:
	@sh scripts/install-deps.sh web

$(BUILD_WEB)/CMakeCache.txt: Makefile
	$(WEB_ENV) emcmake cmake -S web -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release
	@touch $@

web: web-deps $(BUILD_WEB)/CMakeCache.txt
	$(WEB_ENV) cmake --build $(BUILD_WEB) -j $(JOBS)

web-serve: web
	@echo "MESTUL in the browser: http://127.0.0.1:$(WEB_PORT)/"
	/usr/bin/python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(BUILD_WEB)

# The page in headless Chromium, its script interface compared with mestul-cli
# (of $(BUILD), built here); Debian's Python, which has python3-selenium.
test-web: web deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target mestul-cli
	/usr/bin/python3 web/tests/test_web.py $(BUILD_WEB) $(BUILD)/cli/mestul-cli

# Every fuzz target for FUZZ_SECONDS seconds each (clang, libFuzzer, ASan + UBSan).
FUZZ_SECONDS ?= 60
fuzz:
	@sh scripts/install-deps.sh fuzz
	bash scripts/fuzz.sh $(FUZZ_SECONDS)
