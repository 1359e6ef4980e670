# The commands of the README:
#   make run   - install what is missing, build, assemble build/package and start TVTUTOR there
#   make test  - the same set-up, then every test (ctest), twice: the g++ build, then the
#                clang build under the sanitizers with the fuzzers beside the tests
#   make web   - the page: build-web/ (emscripten, on top of the Linux build's package)
#   make deb   - build/tvtutor_VERSION_ARCH.deb from the build (nothing compiled again)
JOBS    ?= $(shell nproc)
BUILD   ?= build
SANDIR  ?= build-san
WERROR  ?= $(if $(CI),ON,OFF)
WEBTREE ?= $(BUILD)/web
WEBOUT  ?= build-web
# Debian's emscripten finds Debian's acorn here; its system libraries come prebuilt with
# the package, so nothing is built into a cache (and nothing is written under $$HOME).
EMENV    = NODE_PATH=/usr/share/nodejs EM_FROZEN_CACHE=1

.PHONY: all setup build run test sanitize sanitize-build sanitize-config fuzz bench deb clean web

all: build

setup:
	@sh scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTVT_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/package && ./TVTUTOR $(ARGS)

# One clang build serves the sanitized tests and the fuzzers (tests/sanitize/README.md).
sanitize-config: setup
	CC=clang CXX=clang++ cmake -S . -B $(SANDIR) -DCMAKE_BUILD_TYPE= -DTVT_FUZZ=ON -DTVT_WERROR=$(WERROR)

sanitize-build: sanitize-config
	cmake --build $(SANDIR) -j $(JOBS)

# The programs' tests under AddressSanitizer and UndefinedBehaviorSanitizer, fuzzers left out.
sanitize: sanitize-build
	cd $(SANDIR) && ctest --output-on-failure -j $(JOBS) -LE fuzz

fuzz: sanitize-config
	cmake --build $(SANDIR) -j $(JOBS) --target fuzzers

test: build web sanitize-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SANDIR) && ctest --output-on-failure -j $(JOBS)

web: build
	$(EMENV) emcmake cmake -S . -B $(WEBTREE) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTVT_WERROR=$(WERROR) \
	  -DTVT_NATIVE_DIR=$(abspath $(BUILD)) -DTVT_WEB_OUT=$(abspath $(WEBOUT)) >/dev/null
	$(EMENV) cmake --build $(WEBTREE) -j $(JOBS)

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	sh bench/run.sh $(BUILD)

deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANDIR) $(WEBOUT)
