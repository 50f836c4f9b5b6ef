#!/usr/bin/env bash
# The soak: the client in the world for a given number of minutes under a long session's
# traffic, its resident memory, threads, open files and error and warning lines sampled.
#
#   scripts/soak.sh [MINUTES]        (default 20; the build's client, as the main job runs it)
#
# The site, the data and the loopback peers are the main job's (scripts/run_site.sh, sourced
# with SITE_SETUP_ONLY=1), but the game server plays tests/peers/soak_world.py: the road's
# sign-in and map entry, then every 2 s four creates and four removes, movement relays,
# property updates, combat results (damage, heals, mana gains, resists, shields), chat
# (nearby lines with their speech bubbles and the channels), system messages and notices,
# until the client leaves. The client runs the road's UI script up to the hero in the world
# and its joystick walk, then waits; scripts/soak_watch.py samples it every 30 s from the
# first round of traffic, ends it with SIGTERM after MINUTES and prints the growth per 10
# minutes after the first 2 (SOAK_WARM_UP=M: after the first M; see there for the verdict; exit
# status 0 when it passes). SOAK_WHISPERS=one: every whisper from one partner (see
# tests/peers/soak_world.py), which leaves out the growth of one entry per new partner.
# Its files go to <build>/soak/ (client.log, game_server.out, the dumps); BUILD_DIR and
# RUN_DIR may be set. It is a maintainer's tool: no test runs it.
set -euo pipefail
case $0 in
/*) ;;
*) exec "$(cd "$(dirname "$0")" && pwd)/$(basename "$0")" "$@" ;;
esac
cd "$(dirname "$0")/.."
MINUTES=${1:-20}
if ! [[ $MINUTES =~ ^[0-9]+([.][0-9]+)?$ ]] || [[ $MINUTES =~ ^0+([.]0*)?$ ]]; then
    echo "usage: scripts/soak.sh [MINUTES]  (a number of minutes above 0)" >&2
    exit 2
fi
RUN_DIR=${RUN_DIR:-${BUILD_DIR:-build}/soak}
GAME_SCENARIO=tests/peers/soak_world.py
GAME_SWITCH=
SITE_SETUP_ONLY=1
set --
echo "== soak: the main job's site and peers (scripts/run_site.sh), the game server on tests/peers/soak_world.py"
# shellcheck source=run_site.sh
source scripts/run_site.sh

# The road's UI script up to the step after the joystick walk, then a wait longer than the soak.
UI_SCRIPT="$RUN/soak.uiscript"
if ! grep -q '^step "joystick walk"' scripts/run.uiscript || ! grep -q '^step "tap to walk"' scripts/run.uiscript; then
    echo "soak.sh: scripts/run.uiscript has no steps \"joystick walk\" and \"tap to walk\" to end the soak's script at" >&2
    exit 1
fi
sed '/^step "tap to walk"/,$d' scripts/run.uiscript > "$UI_SCRIPT"
printf 'step "soak"\nwait %s\n' "$(awk -v m="$MINUTES" 'BEGIN { printf "%d", m * 60 + 900 }')" >> "$UI_SCRIPT"

$PY scripts/soak_watch.py --minutes "$MINUTES" --warm-up "${SOAK_WARM_UP:-2}" --run "$RUN" -- \
    "$CLIENT" "${CLIENT_ARGS[@]}" --ui-script "$UI_SCRIPT" --dump-dir "$RUN/dumps"
