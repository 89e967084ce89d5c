#!/usr/bin/env bash
# Installs what is missing, builds and starts Lexora.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build build
exec build/src/lexora "$@"
