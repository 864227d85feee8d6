# A thin front to the CMake presets. PRESET=debug or PRESET=sanitize picks another build.
PRESET ?= release
BUILD := $(if $(filter release,$(PRESET)),build,build-$(PRESET))

.PHONY: build run test bench format packages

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

format: packages
	tools/format.sh

packages:
	@tools/install-packages.sh
