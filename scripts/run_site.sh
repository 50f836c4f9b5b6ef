#!/usr/bin/env bash
# The main job: a small update site and package generated into build/run/, the loopback
# update site serving them with a signed sample patch, and the client run through the
# start video, the hot-fix check (the patch question answered, the patch loaded and its classes registered)
# and the resource update window to the login-scene request, with the window dumps on the
# way. RUN_DIR (default build/run), CLIENT (default build/src/host/client) and
# SAMPLE_PATCH (default: the registry test patch of the build) may be set.
set -euo pipefail
cd "$(dirname "$0")/.."
PY=/usr/bin/python3
RUN=${RUN_DIR:-build/run}
rm -rf "$RUN"
mkdir -p "$RUN"

# The start-up texts of the update window and its prompts (the same text in every language).
rows=()
while IFS='|' read -r id text; do
    [ -n "$id" ] && rows+=(--row "$id|$text|$text|$text")
done <<'TEXTS'
1000|Checking the version...
1001|Unpacking resources...
1002|Comparing resources...
1003|Downloading resources...
1004|A new version ({0} MB) is available./nPlease install it.
1005|Download
1006|Downloading the new version...
1007|The new version is ready.
1010|A file failed its check. Try again?
1011|Retry
1012|The download failed. Try again?
1014|Resources are up to date.
1015|Download the remaining resources over mobile data?
1016|This area needs more resources. Download them now.
1017|Download failed, {0} tries left.
1018|The connection to the server was lost.
1019|File check failed, {0} tries left.
1020|Continue
1021|Quit
1022|This version is too old. Please install the latest version.
1023|The game data could not be updated.
1025|The download is {0} MB. Continue?
1026|You are not on Wi-Fi. Continue with mobile data?
TEXTS
$PY tests/fixtures/gen_textbin.py --out "$RUN/text.bin" "${rows[@]}"
$PY tests/fixtures/gen_update_site.py --site "$RUN/site" --package "$RUN/client.apk" --asset "text.bin=$RUN/text.bin"

# A key for the hot-fix check, and the sample patch signed with it and announced in
# "pachu_version.html" (version 1, its MD5, its size).
openssl genpkey -algorithm ed25519 -out "$RUN/patch_key.pem" 2>/dev/null
PATCH_KEY=$(openssl pkey -in "$RUN/patch_key.pem" -pubout -outform DER | tail -c 32 | $PY -c 'import sys; print(sys.stdin.buffer.read().hex())')
PATCH_DIR="$RUN/site/qir_hotfix/PACHU_Hotfix_Patch/Android"
cp "${SAMPLE_PATCH:-build/tests/hotfix/patches/hotfix_registry_patch.so}" "$PATCH_DIR/hotfix_patch.so"
openssl pkeyutl -sign -rawin -inkey "$RUN/patch_key.pem" -in "$PATCH_DIR/hotfix_patch.so" -out "$PATCH_DIR/hotfix_patch.so.sig"
$PY -c 'import hashlib, os, sys
p = sys.argv[1]
print("1,%s,%d" % (hashlib.md5(open(p, "rb").read()).hexdigest(), os.path.getsize(p)), end="")' \
    "$PATCH_DIR/hotfix_patch.so" > "$PATCH_DIR/pachu_version.html"

$PY tests/peers/update_site.py "$RUN/site" --log "$RUN/requests.log" > "$RUN/peer.out" &
PEER=$!
trap 'kill $PEER 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    grep -q '^PORT ' "$RUN/peer.out" 2>/dev/null && break
    sleep 0.1
done
PORT=$(sed -n 's/^PORT //p' "$RUN/peer.out")
echo "== update site on port $PORT"

${CLIENT:-build/src/host/client} --data "$RUN/data" --package "$RUN/client.apk" \
    --set "ResUpdateSite=http://127.0.0.1:$PORT" \
    --set PatchFileName=hotfix_patch.so --set "PatchPublicKey=$PATCH_KEY" \
    --ui-script scripts/run.uiscript "$@"
echo "== the update site saw:"
$PY -c 'import json, sys
for line in open(sys.argv[1]):
    r = json.loads(line)
    print("  %s %s %s" % (r["status"], r["method"], r["path"]))' "$RUN/requests.log"
