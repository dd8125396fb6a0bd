# Two entry points: `make run` and `make test`. Both install what is missing first.
SHELL := /bin/bash
.DEFAULT_GOAL := run

BUILD_DIR      ?= build
DIST_DIR       := .desktop-build/dist
# The product service origin: the API base is this origin + /api.
PRODUCT_ORIGIN ?= https://www.velquora.com
# `development` builds honour api_environment=local and default to the loopback development service.
WEB_MODE       ?= development
# Development builds may also read the development service's /download/ through the shell's HTTP plug-in.
DEV_HTTP_ORIGIN ?= $(if $(filter development,$(WEB_MODE)),http://127.0.0.1:3000,)
# The App Store's web host and the iOS app's listing there (empty: the shipped catalogue leaves iOS unpublished).
APP_STORE_HOST ?= apps.apple.com
IOS_APP_STORE_URL ?=
JOBS           ?= $(shell nproc)

APT_PACKAGES := build-essential cmake pkg-config libgtk-3-dev libwebkit2gtk-4.1-dev libsoup-3.0-dev \
  libbrotli-dev nlohmann-json3-dev libgtest-dev googletest xvfb xauth xdotool x11-utils chromium \
  fonts-noto-cjk fonts-noto-color-emoji dbus-x11 at-spi2-core curl clang libclang-rt-14-dev poppler-utils

# libFuzzer targets (clang, ASan + UBSan) in a build folder of their own; shell/fuzz/corpus holds the seeds.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_RUNS      ?= 200000
FUZZ_TARGETS   := asset_resolver_fuzz percent_decode_fuzz url_fuzz bridge_call_fuzz command_args_fuzz fetch_request_fuzz

.PHONY: run test deps apt-deps npm-deps web shell lint test-cpp test-unit test-e2e devservice clean fuzz fuzz-build fuzz-smoke

deps: apt-deps npm-deps

apt-deps:
	@missing=$$(for p in $(APT_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  SUDO=$$([ "$$(id -u)" = 0 ] || echo sudo); \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq --no-install-recommends $$missing; \
	fi

npm-deps: node_modules/.package-lock.json

node_modules/.package-lock.json: package-lock.json package.json
	npm ci --no-audit --no-fund
	@touch $@

web: npm-deps
	VITE_PRODUCT_ORIGIN=$(PRODUCT_ORIGIN) VITE_APP_STORE_HOST=$(APP_STORE_HOST) VITE_IOS_APP_STORE_URL='$(IOS_APP_STORE_URL)' \
	  npx vite build --mode $(WEB_MODE) --logLevel warn
	npx vite build --config web/build/desktopTestKit.config.ts --mode development --logLevel warn

shell: apt-deps web
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELQUORA_PRODUCT_ORIGIN=$(PRODUCT_ORIGIN) \
	  -DVELQUORA_DEV_HTTP_ORIGIN=$(DEV_HTTP_ORIGIN) >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)

devservice: npm-deps
	npm run --silent devservice

run: deps shell
	@VELQUORA_PRODUCT_ORIGIN=$(PRODUCT_ORIGIN) ./devservice/with-devservice.sh $(BUILD_DIR)/shell/velquora

test: deps shell
	$(MAKE) --no-print-directory lint test-cpp fuzz-smoke test-unit test-e2e

lint: npm-deps
	npx eslint web devservice e2e bench *.ts eslint.config.js

test-cpp:
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Days are cut in the user's zone, never the device's: run the suite under two device zones.
test-unit:
	npx vue-tsc --noEmit -p tsconfig.json
	TZ=UTC npx vitest run
	TZ=America/New_York npx vitest run

test-e2e:
	npx playwright test

fuzz-build: apt-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -DVELQUORA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVELQUORA_PRODUCT_ORIGIN=$(PRODUCT_ORIGIN) -DVELQUORA_DIST_DIR=$(CURDIR)/shell/context/testdata/dist >/dev/null
	cmake --build $(FUZZ_BUILD_DIR) --target velquora_fuzzers -j $(JOBS)

# Each target from the committed seeds; inputs it finds go to $(FUZZ_BUILD_DIR)/corpus, a crash to
# $(FUZZ_BUILD_DIR)/findings (add it to shell/fuzz/corpus once fixed).
define run_fuzzers
	@mkdir -p $(FUZZ_BUILD_DIR)/findings
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD_DIR)/corpus/$$t; echo "fuzz $$t $(1)"; \
	  $(FUZZ_BUILD_DIR)/shell/fuzz/$$t $(1) -timeout=10 -rss_limit_mb=4096 -artifact_prefix=$(FUZZ_BUILD_DIR)/findings/$$t- \
	    $(FUZZ_BUILD_DIR)/corpus/$$t shell/fuzz/corpus/$$t 2>$(FUZZ_BUILD_DIR)/findings/$$t.log \
	    || { tail -n 40 $(FUZZ_BUILD_DIR)/findings/$$t.log; exit 1; }; \
	done
endef

fuzz: fuzz-build
	$(call run_fuzzers,-runs=$(FUZZ_RUNS))

# A few seconds each, so the targets keep building and the seeds keep passing.
fuzz-smoke: fuzz-build
	$(call run_fuzzers,-max_total_time=3)

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_BUILD_DIR) .desktop-build
