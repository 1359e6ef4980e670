# The two commands of the README:
#   make run   - install what is missing, build, assemble build/package and start TVTUTOR there
#   make test  - the same set-up, then every test (ctest), fuzzers included
#   make deb   - build/tvtutor_VERSION_ARCH.deb from the build (nothing compiled again)
JOBS    ?= $(shell nproc)
BUILD   ?= build
FUZZDIR ?= build-fuzz
WERROR  ?= $(if $(CI),ON,OFF)

.PHONY: all setup build run test fuzz bench deb clean

all: build

setup:
	@sh scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTVT_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/package && ./TVTUTOR $(ARGS)

fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZDIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTVT_FUZZ=ON -DTVT_WERROR=$(WERROR)
	cmake --build $(FUZZDIR) -j $(JOBS) --target fuzzers

test: build fuzz
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(FUZZDIR) && ctest --output-on-failure -j $(JOBS) -L fuzz

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	sh bench/run.sh $(BUILD)

deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(FUZZDIR)
