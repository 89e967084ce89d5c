#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build build
# The tests of the demo content read its sources; without them those tests say why they skip.
scripts/build-demo build || true
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600

# Once more, each test program whole in a shuffled order, so no test leans on what an earlier one
# left. The seed is fixed so a failure can be repeated; LEXORA_TEST_SEED chooses another.
seed="${LEXORA_TEST_SEED:-20261}"
echo "Shuffled runs with --gtest_random_seed=$seed"
for program in tests/*_tests; do
    if ! QT_QPA_PLATFORM=offscreen "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$program.shuffled.log" 2>&1; then
        cat "$program.shuffled.log"
        echo "$program fails in the shuffled order of seed $seed"
        exit 1
    fi
done
