# MESTUL: the two commands of the README.
#   make run   installs what is missing, builds and starts the program
#   make test  installs what is missing, builds and passes every test (also under ASan+UBSan)
#   make package  installs what packaging needs too, builds the Debian package in build-pkg/
JOBS ?= $(shell nproc)
BUILD ?= build
BUILD_SAN ?= build-asan
BUILD_PKG ?= build-pkg

.PHONY: run test format-check check check-san build build-san deps package bench fuzz clean

deps:
	@sh scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMESTUL_WERROR=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD_SAN)/CMakeCache.txt:
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DMESTUL_SANITIZE=ON -DMESTUL_BUILD_BENCH=OFF -DMESTUL_WERROR=ON

build-san: deps $(BUILD_SAN)/CMakeCache.txt
	cmake --build $(BUILD_SAN) -j $(JOBS)

run: build
	./$(BUILD)/app/mestul

# The two passes are their own targets, so that `make -k test` runs the second
# even when the first has a failure.
test: format-check check check-san

# The sources as clang-format lays them out (sh scripts/check-format.sh --fix rewrites them).
format-check: deps
	@sh scripts/check-format.sh

check: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

check-san: build-san
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

# The Debian package: $(BUILD_PKG)/mestul_<version>-1_<arch>.deb (a Release build, no tests).
package:
	@sh scripts/install-deps.sh package
	cmake -S . -B $(BUILD_PKG) -DCMAKE_BUILD_TYPE=Release -DMESTUL_BUILD_TESTS=OFF -DMESTUL_BUILD_BENCH=OFF
	cmake --build $(BUILD_PKG) -j $(JOBS)
	cd $(BUILD_PKG) && cpack -G DEB

bench: deps
	@sh scripts/install-deps.sh bench
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null  # finds libhangul once it is installed
	cmake --build $(BUILD) -j $(JOBS)
	python3 scripts/bench.py $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_PKG)

# Every fuzz target for FUZZ_SECONDS seconds each (clang, libFuzzer, ASan + UBSan).
FUZZ_SECONDS ?= 60
fuzz:
	@sh scripts/install-deps.sh fuzz
	bash scripts/fuzz.sh $(FUZZ_SECONDS)
