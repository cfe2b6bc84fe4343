#!/usr/bin/env bash
# Fails when a source file differs from .clang-format; clang-format names each file and line.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
find src tests tools bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror
echo "format: every source file follows .clang-format"
