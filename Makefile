# The README's commands. Each one installs what it needs first.
.PHONY: all deps build test run clean

all: build

deps:
	@scripts/install-deps build test

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

test: build
	@ctest --preset default

clean:
	rm -rf build build-*
