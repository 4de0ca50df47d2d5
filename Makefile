# The two commands of the README. Both install what they need first.
JOBS ?= $(shell nproc)

.PHONY: run test setup clean

setup:
	bash scripts/setup.sh

# The main job: tarvos-sim on every bundled example scenario.
run: setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTV_TESTS=OFF
	cmake --build build/release -j $(JOBS)
	bash scripts/run-examples.sh build/release

# All tests, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test: setup
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTV_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
