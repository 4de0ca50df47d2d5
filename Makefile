# The two commands of the README. Both install what they need first.
JOBS ?= $(shell nproc)

.PHONY: run test bench setup clean

setup:
	bash scripts/setup.sh

# The main job: tarvos-sim on every bundled example scenario.
run: setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTV_TESTS=OFF
	cmake --build build/release -j $(JOBS)
	bash scripts/run-examples.sh build/release

# All tests, built with AddressSanitizer and UndefinedBehaviorSanitizer, then
# each fuzz target (fuzz/) run for a short time.
test: setup
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTV_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTV_TESTS=OFF -DTV_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target fuzz_run

# Benchmarks of the speed and memory goals (Google Benchmark), built for release.
bench: setup
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTV_TESTS=OFF -DTV_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target tv_bench
	build/bench/bench/tv_bench

clean:
	rm -rf build
