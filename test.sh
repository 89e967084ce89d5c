#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600
