# Seekpix: one-command set-up, build, run and test on a fresh Debian machine.
#   make run    installs what is missing, builds the game and its content, and starts the game
#   make test   installs what is missing, builds with AddressSanitizer and UBSan, and runs every test
#   make window-check  the game in a real window under Xvfb: pause on minimise and hide, not on focus loss,
#               saves on close
#   make fuzz   builds every reader of outside input as a libFuzzer target with clang and runs each for
#               FUZZ_SECONDS (default 60)

DEBIAN_PACKAGES := build-essential cmake ninja-build pkg-config \
  libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev \
  nlohmann-json3-dev libfmt-dev libssl-dev \
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev \
  libcairo2-dev librsvg2-dev libswresample-dev libharfbuzz-bin fonts-dejavu-core fonts-noto-cjk \
  tuxpaint-stamps-default tuxpaint-data mate-backgrounds sound-theme-freedesktop singularity-music \
  libgtest-dev libgmock-dev libbenchmark-dev

# The window check only: an X server without a screen, a window manager, and the tools that drive and shoot
# the window as a desktop would.
WINDOW_CHECK_PACKAGES := xvfb openbox xdotool wmctrl x11-apps x11-utils imagemagick

# The fuzz build only: clang and its runtime with libFuzzer.
FUZZ_PACKAGES := clang libclang-rt-14-dev

BUILD_DIR      ?= build
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS   ?= 60
TEST_BUILD_DIR ?= build-test
JOBS           ?= $(shell nproc)
RUN_ARGS       ?=
SUDO           := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: deps fuzz-deps configure build run configure-test build-test test window-check bench fuzz clean

# $(call install-missing,PACKAGES): installs those of the Debian packages that are not installed yet.
define install-missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install-missing,$(DEBIAN_PACKAGES))

fuzz-deps: deps
	$(call install-missing,$(FUZZ_PACKAGES))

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

# The game in a real window under Xvfb and openbox: focus, minimise, hide and close, checked from outside;
# screenshots of the window go to $(BUILD_DIR)/window-check/.
window-check: build
	$(call install-missing,$(WINDOW_CHECK_PACKAGES))
	tests/window/check-window.sh $(BUILD_DIR)/app/seekpix $(BUILD_DIR)/StreamingAssets $(BUILD_DIR)/window-check

# Each benchmark program runs its benchmarks BENCH_REPETITIONS times in random interleaving (the machine is
# shared and noisy, so figures are medians measured beside their floors in one run); the closing table of
# every goal is printed at the end and written to build-bench/bench-ratios.json.
BENCH_REPETITIONS ?= 9

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSEEKPIX_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	rm -rf build-bench/results && mkdir -p build-bench/results
	# A program that fails is named and the others still run: its goals show as missing in the table.
	failed=""; for b in build-bench/bench/*_bench; do \
	  [ -x "$$b" ] || continue; \
	  "$$b" --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_enable_random_interleaving=true \
	    --benchmark_report_aggregates_only=true --benchmark_out_format=json \
	    --benchmark_out=build-bench/results/$$(basename "$$b").json || failed="$$failed $$(basename "$$b")"; \
	done; \
	build-bench/bench/seekpix_benchreport build-bench/results build-bench/bench-ratios.json; \
	if [ -n "$$failed" ]; then echo "benchmark programs that failed:$$failed"; exit 1; fi

# Every reader of outside input as a libFuzzer target (clang), seeded from the content that `make build`
# made, each run for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=300); prints executions and findings per target.
fuzz: fuzz-deps build
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSEEKPIX_FUZZ=ON -DSEEKPIX_TESTS=OFF -DSEEKPIX_BENCH=OFF
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_all
	fuzz/run-fuzz.sh $(FUZZ_BUILD_DIR) $(BUILD_DIR)/StreamingAssets $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) build-bench $(FUZZ_BUILD_DIR)
