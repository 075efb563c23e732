# A thin front for the CMake presets. Every target installs the Debian packages that it lacks.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

# $(call build,PRESET[,TARGET...]) and $(call check,PRESET)
build = cmake --preset $(1) --log-level=WARNING >/dev/null && \
        cmake --build build/$(1) -j$(JOBS) $(if $(2),--target $(2))
check = ctest --test-dir build/$(1) -j$(JOBS) --timeout 300 --output-on-failure --no-tests=error

.PHONY: all demo test benchmarks bench fuzz lint format windows clean
.NOTPARALLEL:

all:
	@scripts/install-packages build
	$(call build,release)

demo:
	@scripts/install-packages build
	$(call build,release,tsdb-host make_sample)
	@scripts/demo build/release/bin

test: all
	@scripts/install-packages test
	$(call check,release)
	$(call build,sanitize)
	$(call check,sanitize)
	$(call build,threads,robustness_tests)
	$(call check,threads) -R '^ThreadsTest\.'

benchmarks:
	@scripts/install-packages build bench
	$(call build,release,benchmarks)

bench: benchmarks
	@build/release/bin/benchmarks

lint:
	@scripts/install-packages build lint
	scripts/lint

format:
	@scripts/install-packages lint
	scripts/lint --format

windows:
	@scripts/install-packages windows
	$(call build,windows-x86)
	$(call build,windows-x64)
	scripts/wine-run --around $(call check,windows-x86)
	scripts/wine-run --around $(call check,windows-x64)

fuzz:
	@scripts/install-packages build fuzz
	$(call build,fuzz,fuzzers)
	scripts/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
