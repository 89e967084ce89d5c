#!/usr/bin/env bash
# Installs what is missing, builds and starts Lexora.
set -euo pipefail
started_in=$PWD
cd "$(dirname "$0")"
scripts/install-deps
scripts/build build
program=$PWD/build/src/lexora
# The program starts in the caller's folder: its file dialogs open there.
cd "$started_in"
exec "$program" "$@"
