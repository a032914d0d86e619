# make run  - install what is missing, build and start the editor
# make test - install what is missing, build and run every test
# make bench - speed and memory of the project commands on large records
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize

.PHONY: all deps configure build run test test-sanitize bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/src/app/tarnwick95

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
	@$(MAKE) --no-print-directory test-sanitize

# The core and the command-line tool once more under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_BUILD_GUI=OFF -DTARNWICK_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) --target tarnwick_core_tests tarnwick_cli_tests tarnwick-cli
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j2

bench: build
	$(BUILD_DIR)/bench/tarnwick-bench

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
