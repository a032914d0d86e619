# make run  - install what is missing, build and start the editor
# make test - install what is missing, build and run every test
# make package - the Debian package (build/tarnwick_VERSION_ARCH.deb)
# make bench - speed and memory of the project commands on large records and
#              of Fill from Data Set on a layer of a million points
# make fuzz  - timed fuzz runs of opening, saving and building, then of the XML
#              import and export (FUZZ_SECONDS each), then a replay of what
#              they kept under AddressSanitizer
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_ADDRESS_DIR ?= build-fuzz-address
FUZZ_SECONDS ?= 600

.PHONY: all deps configure build run test test-sanitize package fuzz bench clean

all: build

deps:
	@scripts/install-deps

# The editor and its tests are built without debug information, which costs
# a fifth of the build; the sanitizer and fuzz builds keep it for their reports.
configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/src/app/tarnwick95

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
	@$(MAKE) --no-print-directory test-sanitize

# The core and the command-line tool once more under AddressSanitizer and
# UndefinedBehaviorSanitizer. Line tables (-g1) are all that their reports
# need, at a fraction of the cost of full debug information. Each test
# program runs as one process, the command-line tests beside the others:
# under the sanitizers, starting a process per test took most of this stage.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTARNWICK_BUILD_GUI=OFF -DTARNWICK_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) --target tarnwick_core_tests tarnwick_describe_tests tarnwick_cli_tests tarnwick-cli \
		tarnwick-cli-describe
	cd $(SANITIZE_DIR)/tests && { ./tarnwick_cli_tests --gtest_brief=1 & cli=$$!; \
		./tarnwick_core_tests --gtest_brief=1 && ./tarnwick_describe_tests --gtest_brief=1; others=$$?; \
		wait $$cli; test $$? -eq 0 -a $$others -eq 0; }

package: build
	@cmake --build $(BUILD_DIR) --target package

# One project serves every input, so an input's mallocs and frees never match
# and libFuzzer would run each input twice to look for a leak, until it gives
# up after a thousand; LeakSanitizer still checks the whole replay at its end.
FUZZ_OPTIONS = -max_len=65536 -detect_leaks=0
FUZZ_CONFIGURE = -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DTARNWICK_BUILD_GUI=OFF -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_FUZZ=ON

# Where an exploring target keeps a failing input ($(1) is "" or "xml-"):
# the tests' regressions, where the run stops; or, with FUZZ_KEEP_GOING=1,
# a folder of the build, where the run goes on past it in a fresh process,
# so that it is not held up by inputs of the kinds in fuzz/known-failures.
ifeq ($(FUZZ_KEEP_GOING),1)
fuzz_failures = -fork=1 -ignore_crashes=1 -artifact_prefix=$(FUZZ_DIR)/$(1)failures/
else
fuzz_failures = -artifact_prefix=fuzz/$(1)regressions/
endif

# Explores inputs for FUZZ_SECONDS seconds per target, without
# AddressSanitizer and thrice as fast; then the same targets built with it
# run every input that the exploration kept (each one that reached new
# code) and the seeds. What fails lands in fuzz/regressions or
# fuzz/xml-regressions, which the tests replay from then on (the exploring
# targets' failures in the build with FUZZ_KEEP_GOING=1); every step runs
# and the command fails after them. The XML import starts from the real
# records of the tests.
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) $(FUZZ_CONFIGURE) -DTARNWICK_FUZZ_ADDRESS=OFF >/dev/null
	@cmake -S . -B $(FUZZ_ADDRESS_DIR) $(FUZZ_CONFIGURE) -DTARNWICK_FUZZ_ADDRESS=ON >/dev/null
	@cmake --build $(FUZZ_DIR) --target tarnwick-fuzz tarnwick-fuzz-xml
	@cmake --build $(FUZZ_ADDRESS_DIR) --target tarnwick-fuzz tarnwick-fuzz-xml
	@mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/xml-corpus $(FUZZ_DIR)/failures $(FUZZ_DIR)/xml-failures
	@failed=0; \
	$(FUZZ_DIR)/fuzz/tarnwick-fuzz $(FUZZ_OPTIONS) -max_total_time=$(FUZZ_SECONDS) \
		$(call fuzz_failures,) $(FUZZ_DIR)/corpus fuzz/corpus || failed=1; \
	$(FUZZ_DIR)/fuzz/tarnwick-fuzz-xml $(FUZZ_OPTIONS) -max_total_time=$(FUZZ_SECONDS) \
		$(call fuzz_failures,xml-) $(FUZZ_DIR)/xml-corpus tests/core/xml/data/records || failed=1; \
	$(FUZZ_ADDRESS_DIR)/fuzz/tarnwick-fuzz $(FUZZ_OPTIONS) -runs=0 \
		-artifact_prefix=fuzz/regressions/ $(FUZZ_DIR)/corpus fuzz/corpus || failed=1; \
	$(FUZZ_ADDRESS_DIR)/fuzz/tarnwick-fuzz-xml $(FUZZ_OPTIONS) -runs=0 \
		-artifact_prefix=fuzz/xml-regressions/ $(FUZZ_DIR)/xml-corpus tests/core/xml/data/records || failed=1; \
	exit $$failed

# Every benchmark runs and prints its targets; the command fails after them
# when any target was missed.
bench: build
	@missed=0; \
	$(BUILD_DIR)/bench/tarnwick-bench || missed=1; \
	$(BUILD_DIR)/bench/tarnwick-bench-window || missed=1; \
	$(BUILD_DIR)/bench/tarnwick-bench-describe || missed=1; \
	exit $$missed

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(FUZZ_ADDRESS_DIR)
