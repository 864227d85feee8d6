# A thin front to the CMake presets. PRESET=debug or PRESET=sanitize picks another build.
PRESET ?= release
BUILD := $(if $(filter release,$(PRESET)),build,build-$(PRESET))

.PHONY: build run test bench soak screenshots format packages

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
	cmake --build $(BUILD) --target quillfen-bench
	$(BUILD)/bin/quillfen-bench

# 24 game-hours of random play over 48 seeds and 1,000 kills, under the address and undefined-behaviour sanitizers.
soak: packages
	cmake --preset sanitize
	cmake --build build-sanitize --target quillfen-drive
	tests/soak/soak.sh build-sanitize/bin/quillfen-drive 30 48
	tests/soak/kills.sh build-sanitize/bin/quillfen-drive 1000

screenshots: packages
	cmake --preset release
	cmake --build build --target quillfen-drive
	tools/screenshots.sh build/bin/quillfen-drive docs/images/screenshots.png

format: packages
	tools/format.sh

packages:
	@tools/install-packages.sh
