#!/usr/bin/env bash
# Installs what is missing, builds, and runs the client's main job headless: the start
# video, the hot-fix check and the resource update against a local update site, up to the
# login scene.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
echo "== running the client"
exec scripts/run_site.sh "$@"
