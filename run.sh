#!/usr/bin/env bash
# Installs what is missing, builds and starts Lexora. The program talks to the project's stand-in
# for the maker's servers, started on a free loopback port for this run and stopped when the
# program ends; it serves the demo content (a starter module of word lists and an
# English-Hungarian dictionary, built from packaged data on the first run). With --own-server the
# program keeps its stored server addresses and no stand-in starts.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build build

program_args=()
own_server=no
for arg in "$@"; do
  if [ "$arg" = --own-server ]; then own_server=yes; else program_args+=("$arg"); fi
done
if [ "$own_server" = yes ]; then
  exec build/src/lexora "${program_args[@]}"
fi

scripts/build-demo build || echo "run: the stand-in serves no demo content this time (see above)" >&2
mkdir -p build/demo
log=build/demo-server.log
build/tools/lexora-server --data build/demo >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
address=""
for _ in $(seq 100); do
  address=$(sed -n 's/^listening on \(http:\/\/127\.0\.0\.1:[0-9]*\)$/\1/p' "$log" | head -n 1)
  [ -n "$address" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$address" ]; then
  echo "run: the stand-in server did not start (see $log); starting with the stored server addresses" >&2
  build/src/lexora "${program_args[@]}"
  exit
fi
echo "run: the stand-in serves $address (requests in $log)"
LEXORA_SERVER="$address" build/src/lexora "${program_args[@]}"
