# The two everyday commands: `make demo` and `make test`.
BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
TSAN_BUILD_DIR ?= build-tsan
CMAKE ?= cmake
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ROBOTCFG = ./$(BUILD_DIR)/robotcfg

.PHONY: all configure build man demo test asan-test tsan-test ci clean deps goldens coverage fuzz fuzz-build fuzz-long bench \
	windows windows-test libcxx-test

all: build

# Installs what is missing on a Debian machine (apt-get, through sudo when not root).
deps:
	@./.ci/install-deps

configure: deps
	@$(CMAKE) -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build: configure
	$(CMAKE) --build $(BUILD_DIR) -j $(JOBS)

# Builds only the tool, then runs it on every bundled example program.
demo: configure
	$(CMAKE) --build $(BUILD_DIR) -j $(JOBS) --target robotcfg
	@set -e; for dir in examples/*/; do \
	  opts=$$(cat $$dir/options); \
	  echo "== robotcfg check $$opts $${dir}program.c"; \
	  $(ROBOTCFG) check $$opts $${dir}program.c || true; \
	  echo "== robotcfg generate $$opts $${dir}program.c"; \
	  $(ROBOTCFG) generate $$opts $${dir}program.c || true; \
	  echo; \
	done
	@echo "== robotcfg show --platform nxt --external-controllers"
	@$(ROBOTCFG) show --platform nxt --external-controllers

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite again with the address and undefined-behaviour sanitizers.
asan-test:
	@$(CMAKE) -S . -B $(ASAN_BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DROBOTCONFIG_SANITIZE=ON -DROBOTCONFIG_WERROR=ON $(CMAKE_ARGS) >/dev/null
	$(CMAKE) --build $(ASAN_BUILD_DIR) -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The suite with the thread sanitizer, optimized as the tool ships (the
# sanitizer makes each memory access dearer), without the browser tests and
# the time bound of a million lines, which is one for the plain tool.
tsan-test:
	@$(CMAKE) -S . -B $(TSAN_BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROBOTCONFIG_TSAN=ON -DROBOTCONFIG_WERROR=ON $(CMAKE_ARGS) >/dev/null
	$(CMAKE) --build $(TSAN_BUILD_DIR) -j $(JOBS)
	cd $(TSAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -E 'browser|HugeLineAndMillionLines'

# Windows: robotcfg.exe and the test suite cross-compiled with mingw-w64,
# statically linked; GoogleTest is built from Debian's sources.
WINDOWS_BUILD_DIR ?= build-windows
windows:
	@./.ci/install-deps windows
	@$(CMAKE) -S . -B $(WINDOWS_BUILD_DIR) $(GENERATOR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DROBOTCONFIG_WERROR=ON -DROBOTCONFIG_GTEST_SOURCES=/usr/src/googletest $(CMAKE_ARGS) >/dev/null
	$(CMAKE) --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

# The Windows build's suite under wine, then the tool's output on the examples
# compared byte for byte with the Linux build's.
windows-test: windows build
	@if ! command -v wine >/dev/null 2>&1; then \
	  echo "windows-test: skipped: wine is not installed (apt-get install wine64)"; exit 0; fi; \
	cd $(WINDOWS_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) && cd .. && \
	tests/windows/same_output.sh $(BUILD_DIR)/robotcfg $(WINDOWS_BUILD_DIR)/robotcfg.exe

# The suite built with clang and libc++, so that nothing relies on libstdc++;
# without the page's server (Debian's cpp-httplib is a libstdc++ build), so
# its browser test is not registered. GoogleTest's project also enables C:
# that compiler is clang as well, since gcc refuses -stdlib at link time.
LIBCXX_BUILD_DIR ?= build-libcxx
libcxx-test:
	@./.ci/install-deps libcxx
	@$(CMAKE) -S . -B $(LIBCXX_BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ -DROBOTCONFIG_WERROR=ON \
	  -DROBOTCONFIG_HEADER_ONLY_DEPS=ON -DROBOTCONFIG_BUILD_SERVER=OFF -DROBOTCONFIG_INSTALL=OFF \
	  -DROBOTCONFIG_GTEST_SOURCES=/usr/src/googletest $(CMAKE_ARGS) >/dev/null
	$(CMAKE) --build $(LIBCXX_BUILD_DIR) -j $(JOBS)
	cd $(LIBCXX_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Line and branch coverage of the library from the test suite (gcovr).
COVERAGE_BUILD_DIR ?= build-coverage
coverage:
	@command -v gcovr >/dev/null 2>&1 || ./.ci/install-deps coverage
	@$(CMAKE) -S . -B $(COVERAGE_BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DROBOTCONFIG_COVERAGE=ON $(CMAKE_ARGS) >/dev/null
	$(CMAKE) --build $(COVERAGE_BUILD_DIR) -j $(JOBS)
	find $(COVERAGE_BUILD_DIR) -name '*.gcda' -delete
	cd $(COVERAGE_BUILD_DIR) && ctest >/dev/null || echo 'some tests failed; coverage is of the run as it went'
	gcovr --root . --object-directory $(COVERAGE_BUILD_DIR) --filter robotconfig/ \
	  --exclude-unreachable-branches --exclude-throw-branches --gcov-ignore-parse-errors \
	  --print-summary --txt $(COVERAGE_BUILD_DIR)/coverage.txt

# Runs every fuzz harness for FUZZ_SECONDS each (clang with libFuzzer and the sanitizers,
# optimized: unoptimized harnesses run a hundred times fewer inputs).
# Each run takes a fresh seed and prints it; `make fuzz FUZZ_SEED=N` repeats a run.
# A failing input is saved under $(FUZZ_BUILD_DIR) as HARNESS-crash-... and the
# reproducer command is printed.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
ifndef FUZZ_SEED
FUZZ_SEED := $(shell od -An -N4 -tu4 /dev/urandom | tr -d ' ')
endif
FUZZ_JOBS ?= 1
fuzz-build:
	@$(CMAKE) -S . -B $(FUZZ_BUILD_DIR) $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROBOTCONFIG_SANITIZE=ON \
	  -DROBOTCONFIG_BUILD_FUZZERS=ON -DROBOTCONFIG_BUILD_TESTS=OFF >/dev/null
	$(CMAKE) --build $(FUZZ_BUILD_DIR) -j $(JOBS)

fuzz: fuzz-build
	@echo "fuzz seed $(FUZZ_SEED) (repeat with: make fuzz FUZZ_SEED=$(FUZZ_SEED))"
	@ls fuzz/fuzz_*.cpp | xargs -n 1 -P $(FUZZ_JOBS) sh fuzz/run_harness.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_SEED)

# The harnesses for as long as asked (FUZZ_SECONDS each, default an hour), two at a time.
fuzz-long:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$${FUZZ_SECONDS:-3600} FUZZ_JOBS=2

# The benchmarks (Google Benchmark), then the 10,000-program corpus timed against grep,
# then the figures that grow with the input (BENCH_BEFORE=OTHER_ROBOTCFG adds a build to compare).
BENCH_BUILD_DIR ?= build-bench
bench:
	@[ -e /usr/include/benchmark/benchmark.h ] || ./.ci/install-deps bench
	@$(CMAKE) -S . -B $(BENCH_BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROBOTCONFIG_BUILD_BENCH=ON \
	  -DROBOTCONFIG_BUILD_TESTS=OFF $(CMAKE_ARGS) >/dev/null
	$(CMAKE) --build $(BENCH_BUILD_DIR) -j $(JOBS)
	$(BENCH_BUILD_DIR)/bench/robotconfig_bench $(BENCH_ARGS)
	bench/corpus_bench.sh $(BENCH_BUILD_DIR)/robotcfg
	bench/scale_bench.sh $(BENCH_BUILD_DIR)/robotcfg $(BENCH_BEFORE)

# Rewrites the manual page from the tool's help texts (a test compares them).
man: build
	$(ROBOTCFG) --man > docs/robotcfg.1

ci:
	./.ci/run

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(TSAN_BUILD_DIR) $(WINDOWS_BUILD_DIR) $(LIBCXX_BUILD_DIR)

# Rewrites the expected outputs of the example programs, the mistakes, the
# blocks and the command transcripts from the current tool; review the diff
# before committing it.
goldens: build
	@for dir in examples/*/; do \
	  opts=$$(cat $$dir/options); \
	  $(ROBOTCFG) check $$opts $${dir}program.c 2> $${dir}expected-check.txt || true; \
	  $(ROBOTCFG) format $$opts $${dir}program.c > $${dir}expected-format.c 2>/dev/null || true; \
	done
	@for file in tests/mistakes/*.c; do \
	  opts=$$(sed -n '1s|^// options:||p' $$file); \
	  $(ROBOTCFG) check $$opts $$file 2> $${file%.c}.expected || true; \
	  fixing=$$(mktemp -d); cp $$file $$fixing/; \
	  $(ROBOTCFG) check --fix $$opts $$fixing/$$(basename $$file) >/dev/null 2>&1 || true; \
	  if cmp -s $$file $$fixing/$$(basename $$file); then rm -f $${file%.c}.fixed; \
	  else cp $$fixing/$$(basename $$file) $${file%.c}.fixed; fi; \
	  rm -r $$fixing; \
	done
	@ROBOTCONFIG_UPDATE_GOLDENS=1 ./$(BUILD_DIR)/tests/robotconfig_tests --gtest_filter='Blocks.*:Commands.TranscriptsHold:Lsp.TranscriptsHold' \
	  >/dev/null || true
