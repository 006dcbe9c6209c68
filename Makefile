# The two commands a person needs: `make run` and `make test`. Both install
# what is missing on a Debian 12 or Debian 13 machine, configure and build
# first; every package is named so that the same name serves both releases.
# `make install`, `make package` and `make fuzz` are for delivering it.

BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
PREFIX ?= /usr/local
# How long `make fuzz` runs each target; `make test` runs each for 5.
FUZZ_SECONDS ?= 60

# What the program loads at run time is listed once, for this and the
# Debian package alike, in packaging/runtime-packages.txt.
RUNTIME_PACKAGES := $(shell sed -n 's/^\(depends\|recommends\) //p' packaging/runtime-packages.txt)
RUN_PACKAGES := build-essential cmake ninja-build qt6-base-dev libgtest-dev libxcb1-dev \
                pkg-config libexiv2-dev libavformat-dev libavutil-dev \
                libheif-dev libraw-dev libpoppler-qt6-dev libffmpegthumbnailer-dev \
                $(RUNTIME_PACKAGES)
PACKAGE_PACKAGES := dpkg-dev file
# libclang-rt-dev is the runtime of the release's own clang (14 on Debian 12,
# 19 on Debian 13), whose libFuzzer and sanitizers the fuzz build links.
FUZZ_PACKAGES := clang libclang-rt-dev
# What one release needs beyond the names here. The release is read from
# /etc/os-release (VERSION_ID). Debian 13's libraw asks its users to link
# OpenMP, which clang takes from libomp. Debian 13 ships libheif's encoders
# as plugins apart from the library: the tests make their HEIC photos with
# the x265 one.
DEBIAN_RELEASE := $(shell . /etc/os-release 2>/dev/null && echo $$VERSION_ID)
FUZZ_PACKAGES_13 := libomp-dev
TEST_PACKAGES_13 := libheif-plugin-x265
FUZZ_PACKAGES += $(FUZZ_PACKAGES_$(DEBIAN_RELEASE))
# ibus, mozc and a session bus for the input-method test, which runs them as
# an unprivileged user; procps gives it ps to end what they started. A FAT
# image mounted through FUSE checks the move where the kernel offers neither
# no-replace renames nor hard links. fcitx5 with mozc and its Qt module for the
# walk under fcitx5. The accessibility bus and Python's AT-SPI client for the
# screen-reader test. exiftool writes the EXIF of the photos the
# shooting-time and preview tests make; ffmpeg their videos; heif-enc
# (libheif-examples) their HEICs whose Exif item starts with a zero offset.
# xdg-utils asks which program opens folders. python3-fusepy serves the file
# system whose reads take long, for quitting while a file is being read.
TEST_PACKAGES := xvfb xauth xdotool imagemagick jwm x11-utils x11-xserver-utils weston appstream desktop-file-utils xdg-utils \
                 ibus ibus-mozc dbus-daemon procps fusefat dosfstools fuse3 at-spi2-core python3-pyatspi \
                 fcitx5 fcitx5-mozc fcitx5-frontend-qt6 libimage-exiftool-perl ffmpeg libheif-examples python3-fusepy \
                 $(PACKAGE_PACKAGES) $(FUZZ_PACKAGES) $(TEST_PACKAGES_$(DEBIAN_RELEASE))

# The tests that run again under the sanitizers: everything but the real-window
# tests (their binary is the one the main run already checks) and packaging.
SANITIZED_LABELS := ^(core|fs|res|framework|ui)$$
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
                 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run test check build install package sanitize fuzz

run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session." >&2; \
	  exit 1; \
	fi
	@tools/setup.sh $(RUN_PACKAGES)
	@$(MAKE) --no-print-directory build BUILD_TARGETS=sorabun
	$(BUILD_DIR)/app/sorabun

test: check
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=5
	@$(MAKE) --no-print-directory sanitize

# Every test of the build folder, without the fuzz and sanitizer runs:
# what CI runs on the other Debian release. CHECK_LABELS narrows it to some
# labels (a ctest regular expression, such as '^(core|fs)$$').
check:
	@tools/setup.sh $(RUN_PACKAGES) $(TEST_PACKAGES)
	@$(MAKE) --no-print-directory build
	cd $(BUILD_DIR) && ctest --output-on-failure --timeout 600 $(if $(CHECK_LABELS),-L '$(CHECK_LABELS)')

# Everything by default; `make run`, `make install` and `make package` name the
# program alone, so the tests and benchmarks are built only by what runs them.
build:
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD_DIR) $(if $(BUILD_TARGETS),--target $(BUILD_TARGETS))

# The build keeps its debug information; the installed program, like the
# package's, goes without it.
install:
	@tools/setup.sh $(RUN_PACKAGES)
	@$(MAKE) --no-print-directory build BUILD_TARGETS=sorabun
	cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip

package:
	@tools/setup.sh $(RUN_PACKAGES) $(PACKAGE_PACKAGES)
	@$(MAKE) --no-print-directory build BUILD_TARGETS=sorabun
	cd $(BUILD_DIR) && cpack -G DEB

# AddressSanitizer and UndefinedBehaviorSanitizer over the window-free and
# offscreen tests; any report fails the run.
sanitize:
	@tools/setup.sh $(RUN_PACKAGES)
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DSORABUN_SANITIZE=ON -DSORABUN_BENCHMARKS=OFF > /dev/null
	@env $(SANITIZER_ENV) cmake --build $(ASAN_DIR)
	cd $(ASAN_DIR) && env $(SANITIZER_ENV) ctest --output-on-failure --timeout 300 \
	  --no-tests=error -L '$(SANITIZED_LABELS)'

fuzz:
	@tools/setup.sh $(RUN_PACKAGES) $(FUZZ_PACKAGES)
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DSORABUN_FUZZ=ON -DBUILD_TESTING=OFF -DSORABUN_BENCHMARKS=OFF > /dev/null
	@cmake --build $(FUZZ_DIR) --target fuzzers
	tools/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)
