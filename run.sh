#!/usr/bin/env bash
# Installs what is missing, builds, and runs the client's main job headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
echo "== running the client"
exec build/src/host/client --data ./data --seconds 3 "$@"
