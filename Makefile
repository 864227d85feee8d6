# A thin front to the CMake presets. PRESET=debug or PRESET=sanitize picks another build.
PRESET ?= release
BUILD := $(if $(filter release,$(PRESET)),build,build-$(PRESET))

.PHONY: build run test bench soak fuzz tidy screenshots sweep format packages

build: packages
	cmake --preset $(PRESET)
	cmake --build $(BUILD)

run: packages
	cmake --preset $(PRESET)
	cmake --build $(BUILD) --target quillfen
	$(BUILD)/bin/quillfen

test: build
	tools/format.sh --check
	tools/check-includes.sh
	ctest --test-dir $(BUILD) --parallel $(shell nproc) --output-on-failure

bench: build
	cmake --build $(BUILD) --target quillfen-bench quillfen-bare-window
	$(BUILD)/bin/quillfen-bench
	bench/window/window_bench.sh $(BUILD)/bin
	bench/window/pages_bench.sh $(BUILD)/bin 540x960
	bench/window/pages_bench.sh $(BUILD)/bin 720x1280

# 24 game-hours of random play over 48 seeds started over the ladder and hostile values in every remote key and saved
# record, under the address and undefined-behaviour sanitizers; the save worker's tests under the thread sanitizer;
# and last the kills: at five frames after each of a win, a chest and a quest claim, a spin, a pass claim and a
# purchase, and 1,000 at random.
soak: packages
	cmake --preset sanitize
	cmake --build build-sanitize --target quillfen-drive
	tests/soak/soak.sh build-sanitize/bin/quillfen-drive 30 48
	tests/soak/hostile.sh build-sanitize/bin/quillfen-drive 300
	cmake --preset thread
	cmake --build build-thread --target foundation_tests platform_tests ui_tests
	TSAN_OPTIONS=halt_on_error=1 build-thread/bin/foundation_tests --gtest_filter='DataSaver*:FileSecurity*'
	TSAN_OPTIONS=halt_on_error=1 build-thread/bin/ui_tests --gtest_filter='PageWait*'
	TSAN_OPTIONS=halt_on_error=1 build-thread/bin/platform_tests
	tests/soak/kills.sh build-sanitize/bin/quillfen-drive 1000

# Coverage-guided fuzzing of what comes from outside, FUZZ_SECONDS for each target.
FUZZ_SECONDS ?= 300
fuzz: packages
	@tools/install-packages.sh packages-fuzz.txt
	cmake --preset fuzz
	cmake --build build-fuzz --target fuzz_saved_records fuzz_level_records fuzz_remote_values fuzz_time_reply
	fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# clang-tidy with the checks of .clang-tidy over every C++ file of the build; it fails on any warning.
tidy: build
	@tools/install-packages.sh packages-tidy.txt
	tools/tidy.sh

screenshots: packages
	cmake --preset release
	cmake --build build --target quillfen-drive
	tools/screenshots.sh build/bin/quillfen-drive docs/images/screenshots.png

# Every screen, popup and page at two heights, with and without the advert banner, in SWEEP_DIR.
SWEEP_DIR ?= build/sweep
sweep: packages
	cmake --preset release
	cmake --build build --target quillfen-drive
	tools/sweep/sweep.sh build/bin/quillfen-drive $(SWEEP_DIR)

format: packages
	tools/format.sh

packages:
	@tools/install-packages.sh
