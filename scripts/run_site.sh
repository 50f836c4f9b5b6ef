#!/usr/bin/env bash
# The main job: a small update site and package generated into build/run/, the loopback
# update site serving them with a signed sample patch, and the client run through the
# start video, the hot-fix check (the patch question answered, the patch loaded and its classes registered)
# and the resource update window to the login scene; there the login window signs in through
# the SDK stand-in against the loopback account service (HTTPS, a test CA), fills its server
# page, shows the credits from its credits button, and its enter button connects to the
# scripted game server, which receives the login (9) and the character-list request (18) and
# answers with three characters; the character select window opens on the login scene's five
# places, and its enter button sends the first character's login (20), whose answer (21) opens
# the entering box. The window dumps are printed on the way, then the logs of the account
# service and the game server. RUN_DIR (default build/run), CLIENT (default build/src/host/client) and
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
# The login path on the update site: the window bundle (login window, server page, cells),
# the login scene and a table database with the login path's texts (the same text in every
# language) and the recommended-server count.
$PY tests/fixtures/gen_bundle.py gui "$RUN/gui.plaf3d"
$PY tests/fixtures/gen_bundle.py login_scene "$RUN/xuanjue.plaf3d"
# The credits: three pictures (texture bundles "Texture/<name>") and their table rows.
for pic in credits_1 credits_2; do
    $PY tests/fixtures/gen_bundle.py bundle "$RUN/$pic.plaf3d" \
        '{"assets": [{"name": "'$pic'", "kind": "texture", "doc": {"width": 512, "height": 256}}]}'
done
$PY - "$RUN/db_texts.json" "$RUN/db_globals.json" "$RUN/db_credits.json" <<'DBTEXTS'
import json, sys
texts = {110: "Please enter an account.", 111: "Please enter a password.", 120: "The server is under maintenance.",
         121: "Cannot connect to the network.", 122: "Unknown server error.", 123: "The server list failed.",
         124: "The character list failed.", 132: "Version {0} ({1})", 203: "Servers {0}", 802: "OK",
         811: "Lv.", 6262: "Please choose a server.", 6263: "Characters", 6264: "Account created.",
         16103: "Connecting to the game server...", 18301: "Recommended",
         # the character select window
         1131: "Delete this character?", 2225: "Cancel", 2226: "Confirm", 7631: "There is no character yet.",
         16104: "Entering the game...", 16105: "The game could not be entered.", 16701: "Choose a character first.",
         16703: "No free place for a new character.", 18213: "Characters reborn more than {0} times must wait: delete?"}
rows = [{"stringID": (1 << 32) | i, "stringEN": t, "stringCN": t, "stringVN": t} for i, t in sorted(texts.items())]
# The credits' names, posts and developers (text types 1034 to 1036 by row id).
credits = [(1, "Client", "Lead programmer", "Ann", "credits/credits_1.png", [0, 1.5]),
           (2, "Client", "Programmer", "Bob", "credits/credits_1.png", [1.5, 3]),
           (3, "Art", "Artist", "Cid", "credits/credits_2.png", [3.5, 4.5])]
for cid, name, post, dev, _, _ in credits:
    rows += [{"stringID": (t << 32) | cid, "stringEN": v, "stringCN": v, "stringVN": v}
             for t, v in ((1034, name), (1035, post), (1036, dev))]
json.dump(rows, open(sys.argv[1], "w"))
json.dump([{"Id": 279, "value": 5}], open(sys.argv[2], "w"))
json.dump([{"ID": c[0], "textureName": c[4], "showTime": c[5]} for c in credits], open(sys.argv[3], "w"))
DBTEXTS
NTEXTS=$($PY -c 'import json, sys; print(len(json.load(open(sys.argv[1]))))' "$RUN/db_texts.json")
$PY tests/fixtures/gen_worlddb.py --layout tests/fixtures/layouts/system_tables.layout db --configure \
    --out "$RUN/worlddb.bin" --expected "$RUN/worlddb.txt" \
    --table "string_text_list:$NTEXTS" --values "string_text_list:$RUN/db_texts.json" \
    --table GlobalValue:1 --values "GlobalValue:$RUN/db_globals.json" \
    --table DevTeamIntroduce:3 --values "DevTeamIntroduce:$RUN/db_credits.json"
$PY tests/fixtures/gen_update_site.py --site "$RUN/site" --package "$RUN/client.apk" --asset "text.bin=$RUN/text.bin" \
    --worlddb "$RUN/worlddb.bin" --file "Gui/gui.plaf3d=$RUN/gui.plaf3d" --file "Scene/xuanjue.plaf3d=$RUN/xuanjue.plaf3d" \
    --file "Texture/credits_1.plaf3d=$RUN/credits_1.plaf3d" --file "Texture/credits_2.plaf3d=$RUN/credits_2.plaf3d"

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

# One test CA for the HTTPS sites (the client trusts it through "HttpCaFile"), and a server
# certificate for 127.0.0.1 signed by it.
CA="$RUN/ca"
mkdir -p "$CA"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$CA/ca.key" -out "$CA/ca.pem" \
    -days 3 -subj "/CN=Main Job Test CA" -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n' > "$CA/server.ext"
openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$CA/server.key" -out "$CA/server.csr" \
    -subj "/CN=localhost" 2>/dev/null
openssl x509 -req -in "$CA/server.csr" -CA "$CA/ca.pem" -CAkey "$CA/ca.key" -set_serial "$RANDOM$RANDOM" -days 3 \
    -extfile "$CA/server.ext" -out "$CA/server.pem" 2>/dev/null

PIDS=()
trap 'for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
# Starts a peer that prints "PORT n" first; its port in the variable named by $1.
start_peer() {
    local var=$1 out=$2
    shift 2
    "$@" > "$out" &
    PIDS+=($!)
    for _ in $(seq 50); do
        grep -q '^PORT ' "$out" 2>/dev/null && break
        sleep 0.1
    done
    printf -v "$var" '%s' "$(sed -n 's/^PORT //p' "$out")"
}

start_peer PORT "$RUN/peer.out" $PY tests/peers/update_site.py "$RUN/site" --log "$RUN/requests.log"
echo "== update site on port $PORT"
start_peer GS_PORT "$RUN/game_server.out" $PY tests/peers/game_server.py scripts/run_game_server.json \
    --record "$RUN/game_server.jsonl"
echo "== game server on port $GS_PORT"
# The account service's scenario: the SDK identity u1 / t1, one server at the game server's
# address (also the account's last server) and one character there.
$PY - "$RUN/account_scenario.json" "$GS_PORT" <<'SCENARIO'
import json, sys
server = {"ID": 3, "LogicID": 103, "LogicName": "Loopback", "ExternalIP": "127.0.0.1",
          "ExternalPort": int(sys.argv[2]), "LogicOpenStatus": 0, "IsOnline": True}
json.dump({"sdk": {"u1": "t1"}, "account_id": 42, "session": "S-42", "token": "T-42", "rule": 0,
           "last_server": server, "servers": [server],
           "characters": [{"ServerID": 3, "CharacterID": 9, "CharacterName": "Ann", "CharacterGender": 1,
                           "CharacterCareer": 2, "CharacterLevel": 30, "LastLoginTime": 100}],
           "announcements": [{"id": 1, "content": "Welcome to the loopback server."}]}, open(sys.argv[1], "w"))
SCENARIO
start_peer ACCOUNT_PORT "$RUN/account_service.out" $PY tests/peers/account_service.py "$RUN/account_scenario.json" \
    --log "$RUN/account_service.log" --cert "$CA/server.pem" --key "$CA/server.key"
echo "== account service on port $ACCOUNT_PORT"
# config.ini in the client's persistent folder: the account service's address.
mkdir -p "$RUN/data/GameData/QIR"
printf 'WebSite=127.0.0.1:%s\n' "$ACCOUNT_PORT" > "$RUN/data/GameData/QIR/config.ini"

${CLIENT:-build/src/host/client} --data "$RUN/data" --package "$RUN/client.apk" \
    --set "ResUpdateSite=http://127.0.0.1:$PORT" \
    --set PatchFileName=hotfix_patch.so --set "PatchPublicKey=$PATCH_KEY" \
    --set "HttpCaFile=$CA/ca.pem" --set "SdkLoginReply=u1,t1" \
    --ui-script scripts/run.uiscript "$@"
echo "== the update site saw:"
$PY -c 'import json, sys
for line in open(sys.argv[1]):
    r = json.loads(line)
    print("  %s %s %s" % (r["status"], r["method"], r["path"]))' "$RUN/requests.log"
echo "== the account service saw:"
$PY -c 'import json, sys
for line in open(sys.argv[1]):
    r = json.loads(line)
    print("  %s %s %s" % (r["method"], r["path"], " ".join("%s=%s" % (k, v) for k, v in r["fields"])))' \
    "$RUN/account_service.log"
echo "== the game server received:"
$PY -c 'import json, sys
for line in open(sys.argv[1]):
    r = json.loads(line)
    if "opcode" not in r:
        continue
    d = dict(r.get("decoded") or {})
    d.pop("token_hex", None)
    if "token" in d:
        d["token"] = "(%d characters)" % len(d["token"])
    print("  %d (%d bytes) %s" % (r["opcode"], r["len"], json.dumps(d, sort_keys=True)))' "$RUN/game_server.jsonl"
