#!/usr/bin/env bash
# Installs what is missing, builds what the main job runs (the targets of
# scripts/main_job.targets: the program with its built-in archive and the sample hot-fix patch;
# the site, its data and the peers are Python), and runs the client's main job headless: the
# start video, the hot-fix check and the resource update against a local update site, then
# the login window's sign-in against a loopback account service and the road through a
# scripted game server's world. ./test.sh builds everything.
set -euo pipefail
cd "$(dirname "$0")"
targets=$(sed 's/#.*//' scripts/main_job.targets | xargs)
TARGETS=$targets scripts/setup.sh
exec scripts/run_site.sh "$@"
