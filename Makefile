# The two commands of the README, `make run` and `make test`, and the others. Each target first
# installs what it needs and is missing (tools/install-deps, by purpose), so every one works on a
# fresh Debian 12 machine, as root or through sudo; `make run` installs nothing beyond playing.
.PHONY: run test lint package reproducible bench soak art clean

# Builds the game alone (no tests, benchmarks or art generator) and starts it.
run:
	tools/install-deps run
	cmake --preset release
	cmake --build --preset game
	./build/release/app/glintrow

test:
	tools/install-deps run test
	cmake --preset test
	cmake --build --preset test
	ctest --preset test

# Formatting and static analysis on every program's own sources. The test build supplies clang-tidy's
# compile commands and the moc files that the window tests include (after `make test`, as in CI, it
# is already built).
lint:
	tools/install-deps run lint
	cmake --preset test
	cmake --build --preset test
	tools/lint build/test

# A .deb of the release build, with dependencies derived from the binary, checked by lintian. CPack
# gives the archives, and the directories it creates, modes from the umask: the usual one, whatever
# the builder's, so that the same commit gives the same package.
package:
	tools/install-deps run package
	cmake --preset release
	cmake --build --preset release
	cd build/release && umask 022 && cpack
	lintian --fail-on error build/release/glintrow_*_$$(dpkg --print-architecture).deb

# Builds the package twice from two clones of HEAD, the second elsewhere, later, with other file
# times, umask and user, and checks that the two are the same byte for byte (two release builds: slow).
reproducible:
	tools/install-deps run package
	tools/check-reproducible

bench:
	tools/install-deps run bench
	cmake --preset bench
	cmake --build --preset bench
	bench/run-all build/release

# A million random events over the real windows, under the sanitizers, with a fresh seed (printed;
# `glintrow-monkey --seed S --events N` replays a failure).
soak:
	tools/install-deps run test
	cmake --preset test
	cmake --build --preset test --target glintrow-monkey
	QT_QPA_PLATFORM=offscreen build/test/tests/monkey/glintrow-monkey --events 1000000

# Redraws every picture under assets/ (the generator is deterministic: nothing changes unless it did),
# in English and lettered in each language of the catalogues, and the review sheets in docs/.
art:
	tools/install-deps run
	cmake --preset release
	cmake --build --preset release --target glintrow-artgen glintrow-language-sheet
	./build/release/tools/artgen/glintrow-artgen assets --desktop desktop --contact-sheet docs/contact-sheet.png \
	  --vision-sheet docs/shapes-vision.png
	./build/release/tools/language-sheet/glintrow-language-sheet docs/languages.png

clean:
	rm -rf build
