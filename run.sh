#!/usr/bin/env bash
# Installs what is missing, builds the client (only what the main job runs: the program and
# its built-in archive; the site, its data and the peers are Python), and runs the client's
# main job headless: the start video, the hot-fix check and the resource update against a local update site,
# then the login window's sign-in against a loopback account service and its connection to a
# scripted game server. ./test.sh builds everything.
set -euo pipefail
cd "$(dirname "$0")"
TARGETS=client scripts/setup.sh
echo "== running the client"
exec scripts/run_site.sh "$@"
