# The two commands of the README. Each installs what is missing first, so both work on a fresh
# Debian 12 machine, as root or through sudo.
.PHONY: run test deps build bench art soak clean package lint

deps:
	tools/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/app/glintrow

test: deps
	cmake --preset test
	cmake --build --preset test
	ctest --preset test

bench: build
	bench/run-all

# Redraws every picture under assets/ (the generator is deterministic: nothing changes unless it did).
art: build
	./build/release/tools/artgen/glintrow-artgen assets --desktop desktop --contact-sheet docs/contact-sheet.png

clean:
	rm -rf build

# A .deb of the release build; its dependencies are derived from the binary.
package: build
	cd build/release && cpack

# Formatting and static analysis on the project's own sources.
lint: deps
	cmake --preset test
	cmake --build --preset test
	tools/lint build/test

# A million random events over the real windows, under the sanitizers, with a fresh seed (printed;
# `glintrow-monkey --seed S --events N` replays a failure).
soak: deps
	cmake --preset test
	cmake --build --preset test --target glintrow-monkey
	QT_QPA_PLATFORM=offscreen build/test/tests/monkey/glintrow-monkey --events 1000000
