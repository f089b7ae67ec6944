# The README's commands. Each one installs what it needs first.
.PHONY: all deps build test bench fuzz run package package-test web web-serve clean

# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60

all: build

# What building needs; the test tools (Xvfb, a window manager, ...) come with `make test` only.
deps:
	@scripts/install-deps build

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

# The normal build's tests, the engine's unit tests built for WebAssembly and run under node,
# the program as a web page with its tests in headless Chromium, then the whole suite again
# with the sanitizers (scripts/run-tests).
test: build
	@scripts/install-deps test wasm web browser
	@scripts/run-tests

fuzz:
	@scripts/install-deps build fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzzers

# Benchmarks in their own build (QUADRIVEX_BENCH=ON), then their table; then the web page's
# size, load time and own bench in headless Chromium, beside the desktop's figures.
bench:
	@scripts/install-deps build test bench
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@build-bench/bench/quadrivex_bench --benchmark_min_time=0.3 --benchmark_repetitions=3 \
		--benchmark_report_aggregates_only=true --benchmark_out=build-bench/bench.json \
		--benchmark_out_format=json >build-bench/bench.log 2>&1 || { cat build-bench/bench.log; exit 1; }
	@python3 bench/bench_table.py build-bench/bench.json
	@echo
	@echo "The program under Xvfb and openbox:"
	@bench/desktop_measure.sh build-bench/app/quadrivex build-bench/desktop 5
	@echo
	@$(MAKE) --no-print-directory web
	@cmake --build --preset web --target quadrivex_web_bench
	@scripts/install-deps browser
	@python3 bench/web_measure.py build-web/site 3 --bench build-web/bench/quadrivex_web_bench.js \
		--native build-bench/bench.json

# The program as a web page: build-web/site/ (index.html, quadrivex.js and .wasm, help pages,
# icons) for any static web host, and build-web/quadrivex.html, the same page in one file.
web:
	@scripts/install-deps web
	@cmake --preset web >/dev/null
	@cmake --build --preset web --target quadrivex

# Serves build-web/site/ on 127.0.0.1 (PORT, default 8025) and prints its address.
PORT ?= 8025
web-serve: web
	@scripts/serve-web build-web/site $(PORT)

# Starts the program in the current directory, where it keeps quadvx.def. Without a display
# there is nothing to show it on: say so before building.
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "make run: no display to show Quadrivex on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2; \
	    echo "make run: start it from a desktop session, or use 'make test', which needs none." >&2; \
	    exit 1; \
	fi
	@$(MAKE) --no-print-directory build
	@$(CURDIR)/build/app/quadrivex

# The Debian package, build/package/quadrivex_VERSION_ARCH.deb, from the default build.
package:
	@scripts/install-deps build package
	@cmake --preset default >/dev/null
	@cmake --build --preset default
	@cd build && cpack

# Installs that package on this machine with apt-get and starts the installed program from
# its desktop entry under Xvfb (screenshots in build/package/screenshots).
package-test: package
	@scripts/install-deps test
	@scripts/install-package
	@bash tests/e2e/installed_copy.sh /usr build/package/screenshots

clean:
	rm -rf build build-*
