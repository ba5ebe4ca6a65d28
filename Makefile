# Kestrion: the two everyday commands are `make run` and `make test`; both install what is missing.
BUILD    ?= build
JOBS     ?= $(shell nproc)
PACKAGES := build-essential cmake ninja-build pkg-config libsdl2-dev libgl-dev libegl-dev \
            libbullet-dev libsqlite3-dev libcurl4-openssl-dev libfribidi-dev nlohmann-json3-dev \
            libcpp-httplib-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-dejavu-core xvfb xauth libgl1-mesa-dri
PACKAGES += libmicrohttpd-dev libpq-dev postgresql postgresql-client   # kestrion-server: HTTP, and PostgreSQL for shared stores and their tests
PACKAGES += clang-14 libfuzzer-14-dev   # make fuzz: the fuzz targets built with libFuzzer
PACKAGES += libfontconfig-dev desktop-file-utils appstream   # the font lookup; the install test's validators
PACKAGES += libx11-dev   # the window's real size and whether a window manager runs (full screen)
# WERROR=ON: warnings are errors (CI). PREFIX and DESTDIR: where `make install` puts the game.
WERROR   ?= OFF
PREFIX   ?= /usr/local
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS      := $(patsubst tests/fuzz/%_fuzz.cpp,%,$(wildcard tests/fuzz/*_fuzz.cpp))

.PHONY: deps configure build run test bench asan fuzz format clean install deb

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRION_WERROR=$(WERROR) \
	      -DCMAKE_INSTALL_PREFIX=$(PREFIX)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/kestrion

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/tests/kestrion-bench
	./$(BUILD)/kestrion --headless --bench-drive 120
	xvfb-run -a -s "-screen 0 1280x720x24" ./$(BUILD)/kestrion --bench-frames 600 1

# The GL driver and SDL keep allocations to process exit that LeakSanitizer cannot name (their
# modules are gone by then), so the window tests run without leak checking.
asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRION_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) -E '^Desktop'
	cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) -R '^Desktop'


# Each fuzz target for FUZZ_SECONDS, from its seed corpus in tests/fuzz/<name>/. New inputs
# go to $(FUZZ_BUILD)/corpus/<name>/, crashes to $(FUZZ_BUILD)/crashes/ (add them to the seed
# corpus once fixed: `make test` runs every target over its corpus).
fuzz: SHELL := /bin/bash
fuzz: deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRION_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target kestrion-fuzzers
	@mkdir -p $(FUZZ_BUILD)/crashes
	@status=0; for t in $(FUZZERS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "== fuzz-$$t for $(FUZZ_SECONDS) s"; \
	  ASAN_OPTIONS=detect_leaks=0 ./$(FUZZ_BUILD)/tests/fuzz/fuzz-$$t -max_total_time=$(FUZZ_SECONDS) \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/crashes/$$t- \
	    $(FUZZ_BUILD)/corpus/$$t tests/fuzz/$$t 2>&1 | grep -E '^(#[0-9]+ *DONE|stat::|==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' ; \
	  [ $${PIPESTATUS[0]} -eq 0 ] || status=1; \
	done; exit $$status

# The prefix is set when configuring: the server's systemd unit names its binary's full path.
install: configure
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(BUILD) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)

# The Debian package, installed under /usr: BUILD/kestrion_VERSION_ARCH.deb. The binaries do not
# depend on the prefix, so the build is reused; only the unit and man pages are made again.
deb: build
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB
	dpkg-deb --info $(BUILD)/kestrion_*.deb

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) build-asan $(FUZZ_BUILD)
