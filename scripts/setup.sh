#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those missing)
# and configures and builds the client into build/ (and, with SANITIZE=1, build-asan/).
# TARGETS (a list of build targets, e.g. "client") builds only those; the default is all.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          liblz4-dev zlib1g-dev libssl-dev libcurl4-openssl-dev nlohmann-json3-dev
          libminizip-dev libtinyxml2-dev python3 python3-lz4 openssl lld)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "== installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
else
    echo "== all packages present"
fi

# Parallel jobs: one per processor.
JOBS=$(nproc)

build() { # build <dir> <cmake args...>
    local dir=$1; shift
    echo "== configuring $dir"
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    local targets=()
    [ -n "${TARGETS:-}" ] && read -r -a targets <<<"$TARGETS" && targets=(--target "${targets[@]}")
    echo "== building $dir${TARGETS:+ ($TARGETS)} with $JOBS jobs"
    cmake --build "$dir" -j "$JOBS" "${targets[@]}"
}

# Every test program links most of the libraries, so full debug information would make the two
# builds take over 35 GB of disk. The plain build carries none; the sanitizer build is optimised
# lightly (-Og, which also lets its libraries use the precompiled headers: docs/building.md) and
# keeps line tables, which is all its reports need.
build build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG"
if [ "${SANITIZE:-0}" = 1 ]; then
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" \
          -DCMAKE_C_FLAGS_DEBUG="-Og -g1" -DCLIENT_SANITIZE=ON -DCLIENT_WERROR=OFF
fi
