# Seekpix: one-command set-up, build, run and test on a fresh Debian machine.
#   make run    installs what is missing, builds the game and its content, and starts the game
#   make test   installs what is missing, builds with AddressSanitizer and UBSan, and runs every test

DEBIAN_PACKAGES := build-essential cmake ninja-build pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev \
  nlohmann-json3-dev libfmt-dev libssl-dev \
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev \
  libcairo2-dev librsvg2-dev libswresample-dev libharfbuzz-bin fonts-dejavu-core fonts-noto-cjk \
  tuxpaint-stamps-default tuxpaint-data mate-backgrounds sound-theme-freedesktop singularity-music \
  libgtest-dev libgmock-dev libbenchmark-dev

BUILD_DIR      ?= build
TEST_BUILD_DIR ?= build-test
JOBS           ?= $(shell nproc)
RUN_ARGS       ?=
SUDO           := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: deps configure build run configure-test build-test test bench clean

deps:
	@missing=$$(for p in $(DEBIAN_PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEEKPIX_TESTS=OFF -DSEEKPIX_BENCH=OFF

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/seekpix $(RUN_ARGS)

configure-test: deps
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSEEKPIX_SANITIZE=ON

build-test: configure-test
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)

test: build-test
	ctest --test-dir $(TEST_BUILD_DIR) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSEEKPIX_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) build-bench
