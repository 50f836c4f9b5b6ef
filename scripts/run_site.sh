#!/usr/bin/env bash
# The main job: a small update site and package generated into build/run/, the loopback
# update site serving them with a signed sample patch, and the client run through the
# start video, the hot-fix check (the patch question answered, the patch loaded and its classes registered)
# and the resource update window to the login scene; there the login window signs in through
# the SDK stand-in against the loopback account service (HTTPS, a test CA), fills its server
# page, shows the credits from its credits button, and its enter button connects to the
# scripted game server (tests/peers/world_road.json), which receives the login (9) and the
# character-list request (18) and answers with one character; the character select window
# opens on the login scene's five places, and its enter button sends the character's login
# (20). The server then enters the hero into map 5 (30, 32); after the map-load-finished
# message (33) it sends the hero's create message (62), the added-to-world (140), start-of-play
# (440), speed grant (44) and quick-use (439) messages; the client is in the world, its hero
# walks with the joystick and the server receives the movement sync (40). Then (the scenario's
# switch "in_world") the server places an effect object beside the hero (62, object type 3, its
# effect "sfx_road_glow" listed in the dump's "presentation" section), sends the hero's cooldown,
# modifier and buff (174, 176, 177), a
# system message for the ticker and the floating prompt (57), the hero's nearby chat line (56),
# a mail list with one unread mail (60 of kind 1: the main window's mail notice shows),
# an experience, a currency and an excellent equipment gain as floating prompts (99, 98, 96), a
# game master's notice (673), and a chant (169) of a "ProgressBar" spell that it stops (173); then another player is created
# walking a path (dressed from its appearance records, a chest piece and the sword over its
# career's default parts, on the shared skeleton; the dump's "presentation" section lists its
# model), moves by three syncs (40) half a second apart and stops (41), and a creature
# is created walking, then walks, changes its keep distance, stops and turns (190 to 196).
# Last (list "fight") a monster appears, the hero strikes it (153: its head plate shows the
# wolf's name and health bar) and is healed (156), the
# monster channels an arc line at the hero (170, spell 7301: its special-script effect
# "sfx_road_arc" is listed in the dump's "presentation" section), then the monster kills the hero (150): the revive dialog opens (map 5 allows the safe revives 1 and
# 3; global value 115 puts the automatic revive 60 s away), the script taps its safe-revive
# button, the server receives 138 and revives the hero (151) with its bars (65). The script then
# opens the full map from the mini map and taps its picture: the hero walks to the tapped point
# (35, 36) and the full map is closed again. Last (list "skill_book") the script opens the skill
# book from the main window's menu (160) and its special-skill tab (160 again, each answered by
# the learned list 161), learns the siege-war spell 8001 there (425, answered with 0; the book
# asks for the list again and the answer holds 8001) and puts it into the first slot from the
# slot grid (426); the server's spell slots (164) put it on the combat panel, whose cell the
# script taps (no cast request: the road's hero has no animation component and counts as
# casting). The hero's create block carries five HP potions (item 101, bag slot 0) and a
# sword; last (list "potion") the server refreshes the potions' count (86, the same total),
# the script chooses the potion on the main window's quick-potion view and taps its HP button:
# the server receives the use (66) and answers with the stack one lower (87). The create block
# also gives the hero one extension bag: from the bag window the script opens it and moves the
# potions into it through their tip (the server receives 72 from kind 1 to kind 3); and
# it puts a wing (3001) in bag slot 2: the script taps its cell, the wing tip "WingTips"
# opens (dumped: name, required level, durability, equip and forge buttons) and its equip
# button sends the equip request (76, list "wing").
# In the forge hub the enhancement step leaves open, the script taps the append tab, the worn
# sword's cell and its tip's put-in button ("EquipAppendView" dumped with its costs), then
# append: the server receives 679 for weapon slot 5, raises the sword's append level (82) and
# answers success (list "append"; the prompt of text 6299, the attribute line of level 1 dumped);
# the script closes the hub and the bag opens again (dumped).
# The sword is excellent and the bag holds two
# essence dust (3101), the materials of global value 176: the smith's essence button opens the
# essence window "InlayEssenceForm"; the script taps the worn sword's cell and its tips' put-in
# button, then inlay; the
# server receives the one-way 821 (slot type 0, the sword's slot 5, no sequence trailer) and
# sends the sword's update with an essence spell (82, list "essence"), after which the window
# shows its success prompt (6299).
# Each step of the road ("step NAME" in scripts/run.uiscript) gets a heading line with its
# outcome and time and a line of what it checks (in its own time: the client's output goes
# through the report's --stamp, which writes when each line came), followed by the client's
# log lines of that step; the window dumps go to
# files in the run folder's dumps/ (the log names each), and only the last dump of the first
# step that failed, or else the run's last dump, is printed, after the peers' records. A
# summary of the steps and the run's files ends it (scripts/main_job_report.py). It exits 0
# only when every step passed; the client gets 300 s.
#
# The client and the sample patch are the files of the build targets in
# scripts/main_job.targets (what ./run.sh builds), found through <build>/main_job_files.txt.
# BUILD_DIR (default build) and RUN_DIR (default <build>/run) may be set; GAME_SCENARIO,
# GAME_SWITCH and SITE_SETUP_ONLY serve the soak (scripts/soak.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
STARTED=$(date +%s.%N)
PY=/usr/bin/python3
BUILD=${BUILD_DIR:-build}
RUN=${RUN_DIR:-$BUILD/run}
LIMIT=300

# built TARGET: the file a target of scripts/main_job.targets made.
built() {
    local file
    file=$(sed -n "s/^$1 //p" "$BUILD/main_job_files.txt" 2>/dev/null || true)
    if [ -z "$file" ]; then
        echo "run_site.sh: $1 is not in scripts/main_job.targets (or $BUILD is not configured): run ./run.sh" >&2
        exit 1
    fi
    if [ ! -f "$file" ]; then
        echo "run_site.sh: $file ($1) is not built: run ./run.sh" >&2
        exit 1
    fi
    printf '%s\n' "$file"
}
CLIENT=$(built client)
SAMPLE_PATCH=$(built hotfix_registry_patch)

rm -rf "$RUN"
mkdir -p "$RUN"
echo "== the main job: its files go to $RUN"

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
# The map's scene (map 5's scene 50): the ground's colliders and its navigation mesh.
$PY tests/fixtures/gen_bundle.py map_scene "$RUN/map_five.plaf3d" '{"name": "map_five"}'
# The mini map's picture of scene 50 (the bundle "Texture/50").
$PY tests/fixtures/gen_bundle.py bundle "$RUN/minimap_50.plaf3d" \
    '{"assets": [{"name": "50", "kind": "texture", "doc": {"width": 256, "height": 256}}]}'
# The effect of the road's server-placed effect object (the bundle "SFX/sfx_road_glow"): a
# looping template with one particle system.
$PY tests/fixtures/gen_bundle.py bundle "$RUN/sfx_road_glow.plaf3d" \
    '{"assets": [{"name": "sfx_road_glow", "kind": "template", "doc": {"name": "sfx_road_glow",
      "components": [{"class": "EffectInstance", "fields": {"m_bLoop": true}}],
      "children": [{"name": "glow", "components": [{"class": "ParticleSystem",
                    "fields": {"materials": ["glow"], "shaders": ["Particles/Additive"]}}]}]}}]}'
# The special-script effect of the fight's spell 7301 (the bundle "SFX/sfx_road_arc"): a looping
# template whose arc line runs from the caster to its target.
$PY tests/fixtures/gen_bundle.py bundle "$RUN/sfx_road_arc.plaf3d" \
    '{"assets": [{"name": "sfx_road_arc", "kind": "template", "doc": {"name": "sfx_road_arc",
      "components": [{"class": "EffectInstance", "fields": {"m_bLoop": true}}],
      "children": [{"name": "arc", "components": [{"class": "ArcLineEffect", "fields": {"m_lineType": 1}}],
                    "children": [{"name": "line", "components": [{"class": "LineRenderer",
                                  "fields": {"materials": ["arc"], "shaders": ["Particles/Additive"]}}]}]}]}}]}'
# The slot effect of the worn sword's forge level (the bundle "SFX/sfx_road_forge"): a looping
# template with one particle system.
$PY tests/fixtures/gen_bundle.py bundle "$RUN/sfx_road_forge.plaf3d" \
    '{"assets": [{"name": "sfx_road_forge", "kind": "template", "doc": {"name": "sfx_road_forge",
      "components": [{"class": "EffectInstance", "fields": {"m_bLoop": true}}],
      "children": [{"name": "forge", "components": [{"class": "ParticleSystem",
                    "fields": {"materials": ["forge"], "shaders": ["Particles/Additive"]}}]}]}}]}'
# The quest-accepted banner's effect (the bundle "SFX/sfx_ui_jqcg_001", loaded by the banner's
# effect loader): one particle system.
$PY tests/fixtures/gen_bundle.py bundle "$RUN/sfx_ui_jqcg_001.plaf3d" \
    '{"assets": [{"name": "sfx_ui_jqcg_001", "kind": "template", "doc": {"name": "sfx_ui_jqcg_001",
      "children": [{"name": "burst", "components": [{"class": "ParticleSystem",
                    "fields": {"materials": ["jqcg"], "shaders": ["Particles/Additive"]}}]}]}}]}'
# The auto-combat ring under the hero (the bundle "SFX/sfx_guaiji01", played by the main
# window's auto-combat button): a looping template with one particle system.
$PY tests/fixtures/gen_bundle.py bundle "$RUN/sfx_guaiji01.plaf3d" \
    '{"assets": [{"name": "sfx_guaiji01", "kind": "template", "doc": {"name": "sfx_guaiji01",
      "components": [{"class": "EffectInstance", "fields": {"m_bLoop": true}}],
      "children": [{"name": "ring", "components": [{"class": "ParticleSystem",
                    "fields": {"materials": ["guaiji"], "shaders": ["Particles/Additive"]}}]}]}}]}'
# The login window's background effect (the bundle "SFX/ui_login_bg", loaded by its effect
# loader): one particle system.
$PY tests/fixtures/gen_bundle.py bundle "$RUN/ui_login_bg.plaf3d" \
    '{"assets": [{"name": "ui_login_bg", "kind": "template", "doc": {"name": "ui_login_bg",
      "children": [{"name": "glow", "components": [{"class": "ParticleSystem",
                    "fields": {"materials": ["login_bg"], "shaders": ["Particles/Additive"]}}]}]}}]}'
# The credits: three pictures (texture bundles "Texture/<name>") and their table rows.
for pic in credits_1 credits_2; do
    $PY tests/fixtures/gen_bundle.py bundle "$RUN/$pic.plaf3d" \
        '{"assets": [{"name": "'$pic'", "kind": "texture", "doc": {"width": 512, "height": 256}}]}'
done
$PY - "$RUN/db_texts.json" "$RUN/db_globals.json" "$RUN/db_credits.json" "$RUN/db_items.json" <<'DBTEXTS'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
run = os.path.dirname(sys.argv[1])
texts = {110: "Please enter an account.", 111: "Please enter a password.", 120: "The server is under maintenance.",
         121: "Cannot connect to the network.", 122: "Unknown server error.", 123: "The server list failed.",
         124: "The character list failed.", 132: "Version {0} ({1})", 203: "Servers {0}", 802: "OK",
         811: "Lv.", 6262: "Please choose a server.", 6263: "Characters", 6264: "Account created.",
         16103: "Connecting to the game server...", 18301: "Recommended",
         # the character select window
         1131: "Delete this character?", 2225: "Cancel", 2226: "Confirm", 7631: "There is no character yet.",
         16104: "Entering the game...", 16105: "The game could not be entered.", 16701: "Choose a character first.",
         16703: "No free place for a new character.", 18213: "Characters reborn more than {0} times must wait: delete?",
         # the gain prompts in the world
         302: "{0} +{1}", 303: "You gain {0} experience.", 301: "You get {0} x {1}{2}{3}[-]", 10489: "Excellent ",
         # the auto-fight tab's skill slots and the offline hang-up rewards
         13520: "Skill {0}", 17604: "Offline rewards", 17609: "Hung up {0} h {1} min", 17611: "Coins: {0}",
         17612: "HP potions: {0}", 17613: "MP potions: {0}", 2840: "None",
         # the equipment tip of the sword
         18001: "Level", 10410: "Career: {0}", 17407: "Usage", 17700: "One hand", 13807: "Durability {0}/{1}"}
# the extension bag window's first button and the store button of its tips
texts.update({10900: "Bag 1", 10704: "Store"})
# the wing tip
texts.update({401: "Your level is too low.", 402: "Required level "})
# the wing compose window's outcomes
texts.update({10103: "The compose succeeded.", 10104: "The compose failed."})
# the essence window: its put-in caption, its checks and the inlay's success
texts.update({16605: "Put in", 2020: "Not enough materials.", 6299: "It is done!"})
# the forge hub's enhancement tab: its hints, the rate, the outcome and the check prompts
texts.update({2019: "Success rate {0}%", 13700: "Choose what to enhance.", 13717: "Nothing to enhance.",
              13721: "Enhanced as far as here allows.", 6292: "The enhancement succeeded!", 6298: "The enhancement failed.",
              6581: "The enhancement failed and the level dropped.", 6582: "The equipment broke.",
              6583: "Enhanced as far as here allows.", 6584: "Choose a material first.", 6297: "Not enough materials.",
              8032: "Not enough gold.", 13723: "Put in the equipment first.", 5402: "{0}w"})
# the forge hub's append tab: its hints, the attribute line, the outcome and the check prompts
texts.update({10420: "Append: ", 13714: "Choose what to append.", 13718: "Nothing to append.",
              13722: "Appended as far as it goes.", 13724: "Put in the item to append first.",
              6304: "The append failed.", 6301: "Appended as far as it goes.", 10400: "Not enough materials to append."})
# the offline hosting window: the duration units, its title and its claim button
texts.update({817: "h", 818: "min", 819: "s", 2159: "Offline hosting", 2160: "Claim"})
# text 6299 is the success prompt of both the essence inlay and the append
add_texts(run, texts, kind=1)
# the server's system message in the world (a text of the server's own type 0)
add_texts(run, {9001: "Welcome to Five, {0:s}!"})
# the siege-war spell 8001's name, description and attribute text (text types 22, 23 and
# 1020), for the skill book
add_texts(run, {(t << 32) | 8001: v for t, v in ((22, "Siege ram"), (23, "Batters a gate."), (1020, "Damage 100"))})
# the name of map 5 (text type 3), for the mini map
add_texts(run, {5: "Five"}, kind=3)
# the names of items 101 and 102 (text type 20), for the hang-up rewards
add_texts(run, {101: "HP potion", 102: "MP potion"}, kind=20)
# the name of the essence dust 3101, for the essence window's materials
add_texts(run, {3101: "Essence dust"}, kind=20)
# the name of equipment 2001, for the item gain
add_texts(run, {2001: "Dragon Blade"}, kind=20)
# the sword's attack (attribute 20, text 2000020), for its equipment tip
add_texts(run, {2000020: "Attack"})
# the name of wing 3001 and career 2 (no transfer), for the wing tip
add_texts(run, {3001: "Feather Wing"}, kind=20)
add_texts(run, {3000002: "Swordsman"})
# the name of the forge stone 2201, the sword's enhancement material
add_texts(run, {2201: "Forge stone"}, kind=20)
# the name of currency 1 (cheque type 11), for the currency gain
add_texts(run, {4000011: "Gold"})
# the name of the experience (cheque type 1), for the offline hosting window
add_texts(run, {4000001: "Experience"})
# The credits' names, posts and developers (text types 1034 to 1036 by row id).
credits = [(1, "Client", "Lead programmer", "Ann", "credits/credits_1.png", [0, 1.5]),
           (2, "Client", "Programmer", "Bob", "credits/credits_1.png", [1.5, 3]),
           (3, "Art", "Artist", "Cid", "credits/credits_2.png", [3.5, 4.5])]
for cid, name, post, dev, _, _ in credits:
    add_texts(run, {(t << 32) | cid: v for t, v in ((1034, name), (1035, post), (1036, dev))})
# global value 67: the quick-potion view's HP potions (item 101); 176: an essence inlay costs
# 2 essence dust (3101) and 500 of currency 11; 2: the enhancement tab's bound (key) and the
# absolute maximum (value)
json.dump([{"Id": 279, "value": 5}, {"Id": 115, "value": 60000}, {"Id": 67, "key": 0, "value": 0, "u32Vals": [101]},
           {"Id": 176, "key": 0, "value": 0, "u32Vals": [3101, 2, 11, 500]}, {"Id": 2, "key": 10, "value": 15}],
          open(sys.argv[2], "w"))
# equipment 2001 of prototype quality 1 (icon 2010), the road's item gain and the hero's sword;
# item 101 an HP potion (class Drug, sub class HP, icon 1010, sell price 10) anyone may use anywhere
flags = dict.fromkeys(["canUse", "canSell", "canDestroy", "canDiscard", "cannotStore", "isExpireDestroy",
                       "isSpellDelayUse", "isDestroyAfterUse", "isShortcutUse", "isSpecial", "isCareOutOfUseItem",
                       "isIdentification", "isMapLimitHave", "isBatchUse", "isUsedLootToWorld", "isRarityProp"], False)
flags["canUse"] = True
potion = {"itemTypeID": 101, "itemFlags": flags, "itemClass": 4, "itemSubClass": 2, "item3rdClass": 0, "itemQuality": 1,
          "itemPhase": 1, "itemLevel": 1, "itemElemType": 0, "itemReqLevel": 0, "itemReqCareer": 0, "itemReqGender": 0,
          "itemLimitMapType": 0, "itemLimitMapID": 0, "itemEffectSfx": "", "itemConsumable": 0, "itemParams": [],
          "baseValue": 0, "itemRichValue": 0, "itemAttachType": 0, "itemUseSoundId": 0, "itemDiscardSoundId": 0,
          "itemScriptArgs": "", "itemSpellId": 0, "itemSpellLevel": 0, "itemIconId": 1010, "itemSellPrice": 10}
# equipment 2001 is a one-handed sword (sub class 7, attach type 6: the weapon slot 5) of item
# level 1 that may be sold and discarded, for its equipment tip
sword = dict(potion, itemTypeID=2001, itemFlags=dict(flags, canUse=False, canSell=True, canDiscard=True), itemClass=1,
             itemSubClass=7, item3rdClass=1, itemIconId=2010, itemAttachType=6, itemSellPrice=20)
json.dump([sword,
           {"itemTypeID": 2101, "itemClass": 2, "itemSubClass": 3, "itemQuality": 1},
           dict(potion, itemTypeID=3001, itemFlags=dict(flags, canUse=False, canSell=True), itemClass=7, itemSubClass=0,
                itemQuality=2, itemIconId=3010, itemSellPrice=50), potion,
           # 3101: the essence dust in the bag, a material of the essence inlay
           dict(potion, itemTypeID=3101, itemFlags=dict(flags, canUse=False), itemClass=5, itemSubClass=0, itemIconId=1010,
                itemStack=99),
           # 2201: the forge stone (a material, class 9) that enhancing the sword takes
           dict(potion, itemTypeID=2201, itemFlags=dict(flags, canUse=False), itemClass=9, itemSubClass=1)],
          open(sys.argv[4], "w"))
# Enhancing from forge levels 3 and 4: 2 forge stones and 1000 or 1200 gold, at 80 %.
json.dump([{"level": lv, "qhitemId": [2201], "qhitemNum": [2], "moneyType": 11, "qhmoney": money, "qhpercent": [80],
            "isPick": 0} for lv, money in ((3, 1000), (4, 1200))],
          open(sys.argv[4].replace("db_items", "db_forge"), "w"))
# Appending the sword (third class 1 + sub class 7 x 100): attack (20) 12.5 a level, at most 10 levels, one forge
# stone and 500 gold, at 60 %.
json.dump([{"id": 701, "attId": 20, "step": 12.5, "maxLevel": 10, "itemId": 2201, "itemNum": 1, "MoneyType": 11,
            "Money": 500, "probability": 0.6}],
          open(sys.argv[4].replace("db_items", "db_append"), "w"))
# wing 3001 in the bag: attack 50, career 2 may wear it from level 20, durability unit 100
wing = {"itemTypeID": 3001, "attTypes": [20], "attValues": [50.0], "itemModel": 0, "itemOccupationLimit": [-1, -1, 0] + [-1] * 9,
        "Durability": 100, "wearLevels": 20}
for field in ("excellentWeight", "excellentAttKey", "excellentAttValue", "excellentAttWeight", "LuckyWeight", "LuckyAttKey",
              "LuckyAttValue", "LuckyAttWeight", "excellentAttKeys2", "excellentAttValues2"):
    wing[field] = []
json.dump([wing], open(sys.argv[4].replace("db_items", "db_wings"), "w"))
# the slot effect of forged equipment: every quality band (Type = quality + 1, the excellent
# sword's quality 5 included) from forge level 3 on shows "sfx_road_forge" (the first row of a
# band is never chosen)
json.dump([{"id": t * 1000 + lv, "equipLevels": lv, "Type": t, "sfxId": "sfx_road_forge" if lv else ""}
           for t in range(1, 8) for lv in (0, 3)], open(sys.argv[4].replace("db_items", "db_forge_sfx"), "w"))
json.dump([{"ID": c[0], "textureName": c[4], "showTime": c[5]} for c in credits], open(sys.argv[3], "w"))
DBTEXTS
# The wing compose recipe: wing 3001 from two HP potions (item 101, in the road's bag) at a rate
# of 0.3, without special places or success-rate items (on no page of the wing synthesis
# window). The wing synthesis window's page 1: recipe 3101 for every career makes wing 3001
# from nine HP potions (more than the road's bag holds); 4001 is for a career the road's hero
# does not have. (The wing compose window lists every recipe by its id as an item type, so
# the ids are item types of the road: the essence dust and the fire gem.)
cat > "$RUN/db_wing_synthesis.json" <<'DBCOMPOSE'
[{"id": 3001, "demandItem": [101], "demandNum": [2], "probability": 0.3, "special4wingType": [],
  "special4equipType": [], "specialForge": [], "specialAdd": [], "liftingProbabilityItem": [],
  "liftingProbability": [], "Type": 0, "isSwitch": false},
 {"id": 3101, "itemId": 3001, "Type": 1, "isSwitch": true, "occupation": 0, "demandItem": [101], "demandNum": [9],
  "moneyType": 11, "moneyNums": [100, 200], "special4wingType": [], "special4equipType": [], "itemsType": [],
  "itemsLevels": [], "specialForge": [], "specialAdd": [], "maxProbability": 0.2, "xorItems": [],
  "liftingProbabilityItem": [], "liftingProbability": [], "maxItemPro": [], "maxSynPro": 0.5, "probability": 0.3},
 {"id": 4001, "itemId": 3001, "Type": 1, "isSwitch": true, "occupation": 1073741824, "demandItem": [101],
  "demandNum": [1], "moneyType": 11, "moneyNums": [100, 200], "special4wingType": [], "special4equipType": [],
  "itemsType": [], "itemsLevels": [], "specialForge": [], "specialAdd": [], "maxProbability": 0.2, "xorItems": [],
  "liftingProbabilityItem": [], "liftingProbability": [], "maxItemPro": [], "maxSynPro": 0.5, "probability": 0.3}]
DBCOMPOSE
# The pet bag: pet 1 (shown by item 101's icon) and pet 2 (by wing 3001's), levels 1 to 3,
# durability 1000 for pet 1; level rows for both (level 3 the last); lists padded to 6 cells
# (global value 72), durability shown in tenths (101), and the tips' type and durability texts.
cat > "$RUN/db_pets.json" <<'DBPETS'
[{"Id": 1, "ItemID": 101, "modelId": 0, "petType": 1, "petUpgradeMaxLevel": 3, "Durability": 1000, "limitHeroLevel": 0,
  "limitWeekDays": [], "limitTimeRanges": [], "multiAttrDuration": 7, "multiAttr": 1.5, "isinvincible": false},
 {"Id": 2, "ItemID": 3001, "modelId": 0, "petType": 1, "petUpgradeMaxLevel": 3, "Durability": 0, "limitHeroLevel": 0,
  "limitWeekDays": [], "limitTimeRanges": [], "multiAttrDuration": 7, "multiAttr": 1.5, "isinvincible": false}]
DBPETS
$PY - "$RUN" <<'DBPETLEVELS'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts, extend
run = sys.argv[1]
json.dump([{"Id": pet * 100 + lv, "petId": pet, "level": lv, "otherAttrIds": [20], "otherAttrValues": [10.0 * lv],
            "upgradeItemId": 0, "upgradeNum": 0 if lv == 3 else 2, "chargingValue": 10 * lv}
           for pet in (1, 2) for lv in (1, 2, 3)], open(os.path.join(run, "db_pet_levels.json"), "w"))
extend(run, "db_globals.json", [{"Id": 72, "key": 0, "value": 6, "u32Vals": [1, 1]},
                                {"Id": 101, "key": 0, "value": 10, "u32Vals": []}])
# the pet tips' type and durability lines
add_texts(run, {12250: "Fighter", 12429: "Durability {0}/{1}"}, kind=1)
DBPETLEVELS
# The gem inlay window: gem 4001 (a fire gem, class 11 sub class 1, giving attack 15, drawn with
# the potion's icon) fits the sword (a weapon: category 1, whose row 1000 takes sub class 1);
# the inlay's rate is 60 and its cost no gold (global values 21 and 22); the window's texts.
$PY - "$RUN" <<'DBGEMS'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts, extend
run = sys.argv[1]
texts = {10458: "The gem could not be set.", 10459: "The gem is set.", 10468: "Hole {0}: {1}", 10469: "Empty",
         10466: "That hole holds a gem.", 10506: "Choose equipment first.",
         10507: "Choose a gem first.", 10467: "Choose a hole first."}
add_texts(run, texts, kind=1)
add_texts(run, {4001: "Fire Gem"}, kind=20)
extend(run, "db_globals.json", [{"Id": 21, "value": 60, "u32Vals": [11]}, {"Id": 22, "u32Vals": [0]}])
items = json.load(open(os.path.join(run, "db_items.json")))
potion = next(i for i in items if i["itemTypeID"] == 101)
extend(run, "db_items.json", [dict(potion, itemTypeID=4001, itemClass=11, itemSubClass=1, itemStack=99)])
json.dump([{"Id": 1000, "mosaicOrder": [1]}], open(os.path.join(run, "db_gem_lucky.json"), "w"))
json.dump([{"itemId": 4001, "attType": [20], "attValue": [15.0]}], open(os.path.join(run, "db_gem_att.json"), "w"))
DBGEMS
# The wing synthesis window's texts: its title, the requirement line and recipe 3101's
# description (text type 1040).
$PY - "$RUN" <<'DBSYNTHESIS'
import sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
add_texts(sys.argv[1], {(1 << 32) | 17022: "Wing synthesis", (1 << 32) | 17001: "{0} x{1}",
                        (1040 << 32) | 3101: "Make a wing:\n{0}"})
DBSYNTHESIS
# The eidolon hub: the road hero's eidolon kind 60 (its creature row, named "Ember Fox", no
# model, the picture 600), the names of its two attributes (life 1 and attack 20) and the fight
# captions.
$PY - "$RUN" <<'DBEIDOLONS'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
run = sys.argv[1]
json.dump([{"charTypeId": 60, "modelId": 0, "iconId": 600}], open(os.path.join(run, "db_eidolons.json"), "w"))
add_texts(run, {(8 << 32) | 60: "Ember Fox", 16001: "Life", 16020: "Attack", (1 << 32) | 6175: "Call back",
                (1 << 32) | 6176: "Send to battle"})
DBEIDOLONS
# The world: map 5 on scene 50, whose model row names "map_five" (the bundle "Scene/map_five"),
# the scene rows, and the map's special rules (the mini map and the safe revives to the main
# city or the graveyard allowed).
$PY - "$RUN/db_maps.json" "$RUN/db_scenes.json" "$RUN/db_map_special.json" "$RUN/db_models.json" <<'DBMAPS'
import json, sys
json.dump([{"Id": 5, "type": 1, "strName": "Five", "sceneId": 50, "viewing_distance": 60, "line_init_num": 1,
            "max_level": 100, "max_player": 100}], open(sys.argv[1], "w"))
json.dump([{"sceneId": 1, "strSceneFile": "xuanjue"},
           {"sceneId": 50, "strSceneFile": "map_five", "world_min_x": 0, "world_min_z": 0, "world_max_x": 40,
            "world_max_y": 10, "world_max_z": 40, "minimap_min_x": 0, "minimap_min_y": 0, "minimap_min_z": 0,
            "minimap_max_x": 40, "minimap_max_y": 10, "minimap_max_z": 40}], open(sys.argv[2], "w"))
json.dump([{"id": i, "allow_minimap_ui": 1, "allow_revive_type": [1, 3]} for i in (1000000, 1100000)],
          open(sys.argv[3], "w"))
json.dump([{"Id": 50, "strFile": "map_five", "defaultScale": 1},
           {"Id": 2110, "strFile": "Models/chest_b.prefab", "defaultScale": 1},
           {"Id": 2111, "strFile": "Models/sword_b.prefab", "defaultScale": 1},
           {"Id": 1000, "strFile": "Models/body_m.prefab", "defaultScale": 1},
           {"Id": 1001, "strFile": "Models/body_f.prefab", "defaultScale": 1}], open(sys.argv[4], "w"))
DBMAPS
# The road's walker (career 4) wears a chest piece (2101) and the sword (2001) over its
# career's default parts: the rows that name their models ("Equip/<name>" bundles below). The
# default bodies 1000 and 1001 (a hero without fashion, drawn in the skill unlock show) are
# "Equip/" bundles too.
$PY - "$RUN/db_equips.json" "$RUN/db_create.json" "$RUN/db_bundle_dirs.json" <<'DBLOOKS'
import json, sys
json.dump([{"itemTypeID": 2101, "itemModel": [2110] * 7, "ModelID": 0, "ActionType": 0},
           # the sword: attack 50, for the road's hero's career 2. Its requirement (200 strength,
           # more than the hero has) is in the highest-grade lists only: the equipment tip of this
           # ordinary sword reads the normal lists (none) and equips it, the equipment bar's cell
           # falls back to the highest-grade lists and marks the worn sword.
           dict({"itemTypeID": 2001, "itemModel": [2111] * 7, "ModelID": 0, "ActionType": 0, "attTypes": [20],
                 "attValues": [50.0], "itemOccupationLimit": [-1, -1, 0] + [-1] * 9, "reincarnationNum": 0, "spellIDs": [],
                 "DurabilityPT": 0, "DurabilityJP": 0, "bestReqAttTypes": [4], "bestReqAttValues": [200],
                 # the excellent sword's excellent attribute (index 1): attack 5
                 "ordyExcellentAttKey": [20, 20], "ordyExcellentAttValue": [5.0, 5.0]},
                **dict.fromkeys(["bestAttTypes", "bestAttValues", "reqAttTypes", "reqAttValues", "ordyLuckyAttKey",
                                 "ordyLuckyAttValue", "bestLuckyAttKey", "bestLuckyAttValue", "bestExcellentAttKey",
                                 "bestExcellentAttValue"], []))], open(sys.argv[1], "w"))
json.dump([{"Career": 4, "Gender": 1, "HeadName": "head_b", "ChestName": "chest_d", "HandName": "hand_b",
            "LegName": "leg_b", "FootName": "foot_b", "Hair": 0, "Controlled": 0, "walkSpeed": 2.0, "runSpeed": 6.0}],
          open(sys.argv[2], "w"))
json.dump([{"minid": 1000, "maxid": 1001, "dir": "Equip/"}, {"minid": 2100, "maxid": 2199, "dir": "Equip/"}],
          open(sys.argv[3], "w"))
DBLOOKS
# The shared skeleton of player models, the walker's part templates and the default bodies.
$PY tests/fixtures/gen_bundle.py bundle "$RUN/skeleton.plaf3d" \
    '{"assets": [{"name": "skeleton", "kind": "template", "doc": {"name": "skeleton", "components": [],
      "children": [{"name": "Bip01", "components": [], "children": [{"name": "BW_01", "components": []},
                   {"name": "BW_02", "components": []}, {"name": "Wing", "components": []}]}]}}]}'
LOOKS=()
for part in head_b chest_d hand_b leg_b foot_b chest_b sword_b body_m body_f; do
    $PY tests/fixtures/gen_bundle.py bundle "$RUN/$part.plaf3d" \
        '{"assets": [{"name": "'$part'", "kind": "template", "doc": {"name": "'$part'", "components": []}}]}'
    LOOKS+=(--file "Equip/$part.plaf3d=$RUN/$part.plaf3d")
done
# The world's spells: 6001 a buff (one level, one effect), 7001 an exclusive spell chanted
# behind the "ProgressBar" cast bar with its icon row (the hero's cooldown and modifier
# messages name 7001), 8001 a siege-war spell with its icon row for the skill book, and 7301
# the fight monster's arc line. Every field not named is at its default (the generator's own values
# would name effects and icons that do not exist).
$PY - tests/fixtures/layouts/spells.layout "$RUN" <<'DBSPELLS'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
layout, run = sys.argv[1], sys.argv[2]
row = LayoutRows(layout).row
def spell(sid, stages, exclusive, show_type=0):
    r = row("SpellInfo", {"spellID": sid, "spellIconId": sid * 10, "spellStageTime": stages, "spellShowType": show_type})
    r["spellFlags"]["isExclusive"] = exclusive
    return r
tables = {
    "spells": [spell(6001, [0, 0], False), spell(7001, [6000, 0], True), spell(8001, [0, 0], False, 4),
               spell(7301, [0, 0], False)],
    "spell_levels": [row("SpellLevelInfo", {"spellLevelID": s, "spellID": s, "spellCastID": s})
                     for s in (6001, 7001, 8001, 7301)],
    "spell_effects": [row("SpellLevelEffectInfo", {"spellLevelEffectID": 60011, "spellID": 6001, "spellLevelID": 6001})],
    "spell_casts": [row("Spell_Cast", {"id": s, "UiSpecial": ui}) for s, ui in ((6001, ""), (7001, "ProgressBar"), (8001, ""))],
}
# 7301: the fight's monster channels an arc line at the hero (the special-script effect "sfx_road_arc").
tables["spell_casts"].append(row("Spell_Cast", {"id": 7301, "sfxGo": "sfx_road_arc|false|BundleScript"}))
for name, rows in tables.items():
    json.dump(rows, open(os.path.join(run, "db_%s.json" % name), "w"))
json.dump([{"Id": 70010, "strFile": "Icon/spell_7001"}, {"Id": 60010, "strFile": "Icon/spell_6001"},
           {"Id": 80010, "strFile": "Icon/spell_8001"}, {"Id": 1010, "strFile": "Icon/item_101"},
           {"Id": 2010, "strFile": "Icon/item_2001"}, {"Id": 3010, "strFile": "Icon/item_3001"}],
          open(os.path.join(run, "db_textures.json"), "w"))
DBSPELLS
# The attribute window's grid for the road's hero (career 2, page 1: max life and the damage
# range) and the names of its rows and of the potentials.
$PY - "$RUN" <<'DBATTRS'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
run = sys.argv[1]
json.dump([{"id": 1020001, "type": 1, "arrtID": 1, "Career": 2}, {"id": 1020002, "type": 1, "arrtID": 1006, "Career": 2}],
          open(os.path.join(run, "db_attr_display.json"), "w"))
add_texts(run, {2000001: "Max life", 2001008: "Damage", 2010001: "Constitution", 2010002: "Dexterity",
                2010003: "Intelligence", 2010004: "Strength", 2010005: "Control"})
DBATTRS
# The road hero's quests (its create block, tests/peers/world_road.json): 900 a kill of 5 of
# creature 9, 901 a talk and a daily login, 902 the main-line quest it may take, 903 a branch
# quest. Every field not named is at its default.
$PY - tests/fixtures/layouts/quests.layout "$RUN" <<'DBQUESTS'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
layout, run = sys.argv[1], sys.argv[2]
row = LayoutRows(layout).row
def quest(qid, qclass, conditions):
    return row("QuestPrototype", {"questTypeID": qid, "questClass": qclass, "questBeforeDialogues": [0] * 5,
                                  "questAfterDialogues": [0] * 5,
                                  "questConditions": [row("QuestCondition", {"conditionType": t, "conditionIds": ids,
                                                                             "conditionNum": n}) for t, ids, n in conditions]})
json.dump([quest(900, 2, [(2, [9], 5)]), quest(901, 2, [(1, [], 1), (19, [], 1)]), quest(902, 1, [(2, [9], 1)]),
           quest(903, 2, [(2, [9], 1)])], open(os.path.join(run, "db_quests.json"), "w"))
DBQUESTS
# The road's one activity, Devil Square (1, type 1: no reminder; reached by teleport 2, Red
# Fortress), and its name (text type 1003), for the opening tip the game server pushes in the
# world.
$PY - tests/fixtures/layouts/activity_hall.layout "$RUN" <<'DBACTIVITIES'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts
layout, run = sys.argv[1], sys.argv[2]
json.dump([LayoutRows(layout).row("activity_prototype", {"id": 1, "type": 1, "mapID": 2})],
          open(os.path.join(run, "db_activities.json"), "w"))
add_texts(run, {1: "Devil Square"}, kind=1003)
DBACTIVITIES
# The activity map and hall: Devil Square (service 1) as the map's one instance (global values 102
# and 103) with its name (text type 1002, 1000) and its shown counter (a vipservice row), the
# counter's text (UI text 403), the hall's two activity tabs (UI texts 631, 632), its five
# liveness boxes with their pictures, the locked box's picture (160010) and the box panel's text
# (23039).
$PY - tests/fixtures/layouts/activity_hall.layout tests/fixtures/layouts/vip_welfare.layout "$RUN" <<'DBHALL'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
hall, vip, run = sys.argv[1], sys.argv[2], sys.argv[3]
extend(run, "db_globals.json", [{"Id": 102, "u32Vals": [1]}, {"Id": 103, "u32Vals": [1]}])
extend(run, "db_textures.json", [{"Id": 501, "strFile": "Icon/box_closed"}, {"Id": 502, "strFile": "Icon/box_open"},
                                 {"Id": 160010, "strFile": "Icon/box_locked"}])
add_texts(run, {1000: "Devil Square"}, kind=1002)
add_texts(run, {403: "Today {0}/{1}"}, kind=1)
add_texts(run, {23039: "Reach {0} liveness"})
add_texts(run, {631: "Daily", 632: "Limited"}, kind=1)
json.dump([LayoutRows(hall).row("liveness_gift", {"needpoint": p, "box_picture": 501, "box_picture_open": 502})
           for p in (20, 40, 60, 80, 100)], open(os.path.join(run, "db_liveness.json"), "w"))
json.dump([LayoutRows(vip).row("vipservice", {"id": 1000, "viplevel": 0, "servicetype": 1, "use_count": 3, "show": 1})],
          open(os.path.join(run, "db_vipservices.json"), "w"))
DBHALL
# The instance maps, and the texts of Red Fortress's side panel and result window (text 325 is
# the countdown's format) and of the Imperial Fortress panel.
$PY - "$RUN" <<'DBREDFORTRESS'
import sys
sys.path.insert(0, "scripts")
from site_tables import add_texts, extend
run = sys.argv[1]
# The instance maps on the road's scene, each with its special rules (the full map allowed for
# the walk that leaves it): Red Fortress (step "red fortress"), Soul Square, the maze, the refine
# tower and the Imperial Fortress (the steps "soul square panel" to "imperial fortress panel").
for map_id, map_type, name in ((6, 5, "Red Fortress"), (7, 7, "Soul Square"), (9, 10, "The Maze"), (8, 12, "Refine Tower"),
                               (10, 11, "Imperial Fortress")):
    extend(run, "db_maps.json", [{"Id": map_id, "type": map_type, "strName": name, "sceneId": 50, "viewing_distance": 60,
                                  "line_init_num": 1, "max_level": 100, "max_player": 100}])
    extend(run, "db_map_special.json", [{"id": map_type * 1000000, "allow_minimap_ui": 1, "allow_revive_type": [1, 3]}])
texts = {15302: "Preparing {0} ({1})", 15309: "Red Fortress", 15311: "Soul Square", 10477: "Waiting", 7531: "Fighting",
         15312: "The gates open soon",
         10476: "Flags left {0}/{1}", 18209: "Leaving in", 10478: "Red Fortress is over", 10441: "Money {0}",
         10442: "Experience {0}", 16505: "Monsters killed {0}", 16504: "Players killed {0}",
         15500: "Day {0}, stage {1}", 15501: "Preparing", 15502: "{0} monsters to go", 15503: "The fortress is over",
         15504: "Time left"}
add_texts(run, texts)
add_texts(run, {325: "{0}:{1}:{2}"}, kind=1)
DBREDFORTRESS
# The player-kill switch: map 5 allows the modes 1, 2 and 4 (bits of pkFlags); the captions of
# the modes and the switch's prompts.
$PY - "$RUN" <<'DBPKMODES'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
run = sys.argv[1]
maps_path = os.path.join(run, "db_maps.json")
maps = json.load(open(maps_path))
for m in maps:
    if m["Id"] == 5:
        m["pkFlags"] = (1 << 1) | (1 << 2) | (1 << 4)
json.dump(maps, open(maps_path, "w"))
texts = {10492: "Peace", 10494: "Team", 10493: "Anyone", 5100: "The mode is changed.",
         5101: "This map allows no other mode."}
add_texts(run, texts, kind=1)
DBPKMODES
# The NPC talk of the road (list "npc_talk"): quest 904 rewards the hero's career (2) with an
# HP potion (101) and its gender-free cheque of 500 gold (type 1; no item row, so not shown);
# conversation 500 is two frame lines (the elder 7, then the hero) played by 317 with 904.
$PY - tests/fixtures/layouts/quests.layout "$RUN" <<'DBNPCTALK'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
layout, run = sys.argv[1], sys.argv[2]
row = LayoutRows(layout).row
extend(run, "db_quests.json", [row("QuestPrototype", {
    "questTypeID": 904, "questClass": 2, "questBeforeDialogues": [0] * 5, "questAfterDialogues": [0] * 5,
    "questRewardItems": [{**row("QuestItem", {"itemTypeID": 101, "itemCount": 2, "onlyCareer": 1 << 2}),
                          **row("QuestItemReward", {})}],
    "questRewardCheques": [{**row("QuestCheque", {"chequeType": 1, "chequeValue": 500}), **row("QuestChequeReward", {})}]})])
json.dump([row("QuestDialogue", {"dialogueId": 500, "groupId": 50, "type": 0, "who": 7}),
           row("QuestDialogue", {"dialogueId": 501, "groupId": 50, "type": 0, "who": 0})],
          open(os.path.join(run, "db_dialogues.json"), "w"))
add_texts(run, {500: "Five, the road ahead is long.", 501: "Then I will walk it."}, kind=29)
add_texts(run, {7: "Elder"}, kind=8)
DBNPCTALK
# The friends window's first child view (its tab id 2422 names "wupa_Friend").
echo '[{"formid": 2422, "formname": "wupa_Friend", "iconname": ""}]' > "$RUN/db_table_forms.json"
# The stores (the configured store types 3, 5 and 8 of the configure table): store 3 sells
# the HP potion (101, daily limit 10) and the sword (2001, once ever) in sub type 1, paid in
# currency 11; the sub type's label, the store-type cells' and the limits' texts.
$PY - tests/fixtures/layouts/auction_shop.layout "$RUN" <<'DBSTORE'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts
layout, run = sys.argv[1], sys.argv[2]
row = LayoutRows(layout).row
goods = [row("shop_prototype", {"Id": 30001, "shopType": 3, "shopSubType": 1, "itemTypeID": 101, "itemCount": 1,
                                "CostType": 11, "CostPrice": 20, "discountPrice": 20, "dailyBuyLimit": 10}),
         row("shop_prototype", {"Id": 30002, "shopType": 3, "shopSubType": 1, "itemTypeID": 2001, "itemCount": 1,
                                "CostType": 11, "CostPrice": 500, "discountPrice": 500, "foreverBuyLimit": 1})]
json.dump(goods, open(os.path.join(run, "db_shop.json"), "w"))
# the label of store 3's sub type 1: its picture (the HP potion's icon) and its name (text type 1019)
json.dump([row("Store_Type_Label", {"id": 3001, "Shop_Type": 3, "Shop_Subtype": 1, "Shop_Subtype_Picture": 1010})],
          open(os.path.join(run, "db_store_labels.json"), "w"))
texts = {1853: "Gold store", 1855: "Honour store", 1858: "Guild store", 2307: "Lv {0}", 2309: "No limit",
         2310: "Today", 2312: "Ever", 840: "any"}
add_texts(run, texts, kind=1)
add_texts(run, {3001: "Potions"}, kind=1019)
DBSTORE
# The market (step "market"): the type table's two big types (1 with sub types 1 and 2, 2 with
# sub type 1) and their names (text types 1030 and 1031), the tradable HP potion and sword, the
# market's global values (gem rates 82, price limits 83, bundle size 84, tax 85, currencies 88,
# 10 offers a page 90) and the buying view's texts.
$PY - tests/fixtures/layouts/auction_shop.layout "$RUN" <<'DBMARKET'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
layout, run = sys.argv[1], sys.argv[2]
row = LayoutRows(layout).row
json.dump([row("AuctionTab", {"Id": i, "Big_Type": big, "Small_Type": small})
           for i, (big, small) in enumerate([(1, 1), (1, 2), (2, 1)], start=1)],
          open(os.path.join(run, "db_auction_tabs.json"), "w"))
json.dump([row("Auction_Goods_Prototype", {"Item_ID": 101, "Goods_Type": 2, "Goods_Subtype": 1}),
           row("Auction_Goods_Prototype", {"Item_ID": 2001, "Goods_Type": 1, "Goods_Subtype": 1})],
          open(os.path.join(run, "db_auction_goods.json"), "w"))
extend(run, "db_globals.json", [{"Id": 82, "u32Vals": [100, 1000]}, {"Id": 83, "value": 10, "u32Vals": [500, 500, 1000000]},
                                {"Id": 84, "value": 5}, {"Id": 85, "u32Vals": [5]},
                                {"Id": 88, "u32Vals": [11, 12, 4002, 4003]}, {"Id": 90, "value": 10}])
texts = {(1 << 32) | 13101: "One item", (1 << 32) | 13100: "Bundle", (1 << 32) | 13105: "Quality",
         (1 << 32) | 13104: "Phase", (1 << 32) | 13103: "Sale", (1 << 32) | 5823: "Price",
         (1030 << 32) | 1001: "Arms", (1030 << 32) | 2001: "Supplies", (1031 << 32) | 1001: "Swords",
         (1031 << 32) | 1002: "Blades", (1031 << 32) | 2001: "Potions"}
add_texts(run, texts)
DBMARKET
# The NPC services (list "npc_services"): the ferryman 9301 (its head icon 93010; reached from
# anywhere near) with a chat (row 9311, button 1) and a coachman (row 9312, button 2) whose group 9 holds the
# teleport row 9000 to point 56 for every career from level 1; both show branch 9321's text.
$PY - tests/fixtures/layouts/npc_functions.layout tests/fixtures/layouts/spawns.layout \
    tests/fixtures/layouts/creatures.layout "$RUN" <<'DBNPCSERVICES'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
functions, spawns, creatures = (LayoutRows(path).row for path in sys.argv[1:4])
run = sys.argv[4]
extend(run, "db_eidolons.json", [creatures("CharPrototype", {"charTypeId": 9301, "iconId": 93010,
                                                              "interactiveBestDist": 1000})])
extend(run, "db_textures.json", [{"Id": 93010, "strFile": "Icon/npc_9301"}])
json.dump([functions("npc_function", {"Id": 9311, "protoIDs": [9301], "buttonSort": 1, "funcType": 1,
                                      "funcVParams1": [9321]}),
           functions("npc_function", {"Id": 9312, "protoIDs": [9301], "buttonSort": 2, "funcType": 3,
                                      "funcParam1": 9, "funcVParams1": [9321]})],
          open(os.path.join(run, "db_npc_functions.json"), "w"))
json.dump([functions("npc_function_branch", {"Id": 9321})], open(os.path.join(run, "db_npc_branches.json"), "w"))
json.dump([spawns("limitless_transmit", {"ID": 9000, "transmitGroup": 9, "transmitType": 1, "transmitPlace": 56,
                                         "vocation": [1, 2, 3], "levelReq": [1, 1, 1]})],
          open(os.path.join(run, "db_transmits.json"), "w"))
json.dump([spawns("TeleportPoint", {"Id": 56, "name": "Harbour", "map_id": 5})],
          open(os.path.join(run, "db_teleport_points.json"), "w"))
add_texts(run, {(8 << 32) | 9301: "Ferryman", (1015 << 32) | 9321: "Where to, traveller?"})
DBNPCSERVICES
# The quest walk (list "quest_walk"): the road's guide (prototype 9302, neutral) gives the main-line
# quest 902.
$PY - tests/fixtures/layouts/quests.layout tests/fixtures/layouts/creatures.layout "$RUN" <<'DBQUESTWALK'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
row, creatures, run = LayoutRows(sys.argv[1]).row, LayoutRows(sys.argv[2]).row, sys.argv[3]
path = os.path.join(run, "db_quests.json")
quests = json.load(open(path))
for quest in quests:
    if quest["questTypeID"] == 902:
        quest["questPublisher"] = row("QuestObjInst", {"objType": 4, "objID": 9302})
json.dump(quests, open(path, "w"))
extend(run, "db_eidolons.json", [creatures("CharPrototype", {"charTypeId": 9302, "iconId": 93010})])
add_texts(run, {9302: "Guide"}, kind=8)
DBQUESTWALK
# The fight's monster (list "fight"): the wolf 9290 of the hostile race, whose head plate
# shows its name and health bar once the hero strikes it.
$PY - tests/fixtures/layouts/creatures.layout "$RUN" <<'DBFIGHTWOLF'
import sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
creatures, run = LayoutRows(sys.argv[1]).row, sys.argv[2]
extend(run, "db_eidolons.json", [creatures("CharPrototype", {"charTypeId": 9290, "charRace": 2})])
add_texts(run, {9290: "Wolf"}, kind=8)
DBFIGHTWOLF
# The camp ranking: ten ranks in the list's first three rank titles (global value 65: 3 listed,
# bounds 1, 2, 3 and 10), one score title (66); the window's rank and row texts; the five
# titles' rows (no icons, no rewards) and their names (text type 1025).
$PY - "$RUN" <<'DBCAMPS'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts, extend
run = sys.argv[1]
extend(run, "db_globals.json", [{"Id": 65, "value": 3, "u32Vals": [1, 2, 3, 10]}, {"Id": 66, "u32Vals": [100]}])
texts = {12716: "My rank: {0}", 8060: "Not ranked", 12714: "No.{0}", 12715: "No.{0}-{1}", 12719: "{0} players",
         12720: "Score {0}-{1}", 7027: "Join a camp first."}
add_texts(run, texts, kind=1)
titles = ["Marshal", "General", "Captain", "Guard", "Recruit"]
json.dump([{"Id": i, "rankIcon": [], "rankAward": [], "rankAwardNum": [], "rankAwardFlags": []}
           for i in range(1, len(titles) + 1)], open(os.path.join(run, "db_family_ranks.json"), "w"))
add_texts(run, dict(enumerate(titles, 1)), kind=1025)
DBCAMPS
# The guild window (step "guild window"): the guild's capacity of 50 and the seats of the posts
# (global value 86), the post names, the edit caption and the online texts.
$PY - "$RUN" <<'DBGUILD'
import sys
sys.path.insert(0, "scripts")
from site_tables import add_texts, extend
run = sys.argv[1]
extend(run, "db_globals.json", [{"Id": 86, "value": 50, "u32Vals": [1, 2, 10, 40]}])
texts = {1800: "Leader", 1801: "Deputy", 1802: "Member", 1803: "Novice", 3807: "Edit", 864: "Save", 825: "Online",
         826: "Offline ", 6080: " days", 6081: " hours"}
add_texts(run, texts, kind=1)
DBGUILD
# The souls (list "souls"): the soul smith (prototype 9303, neutral, near the hero) has an
# open-window function (row 9313) whose branch 9331 opens "EleIntensifyWindow". The hero's bag
# holds the fire soul 5101 (one stage at level 3) and the amulet 5102 with two holes; stage 1's
# rows cost one HP potion and 100 money a level, at 50 % (global value 71), capped at 10 (118).
$PY - tests/fixtures/layouts/npc_functions.layout tests/fixtures/layouts/creatures.layout \
    tests/fixtures/layouts/equipment_growth.layout "$RUN" <<'DBSOULS'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
functions, creatures, growth = (LayoutRows(path).row for path in sys.argv[1:4])
run = sys.argv[4]
extend(run, "db_eidolons.json", [creatures("CharPrototype", {"charTypeId": 9303, "iconId": 93010,
                                                              "interactiveBestDist": 1000})])
extend(run, "db_npc_functions.json", [functions("npc_function", {"Id": 9313, "protoIDs": [9303], "buttonSort": 1,
                                                                  "funcType": 4, "funcVParams1": [9330, 9331]})])
extend(run, "db_npc_branches.json", [functions("npc_function_branch", {"Id": 9330}),
                                     functions("npc_function_branch", {"Id": 9331, "funcParams": "EleIntensifyWindow"})])
items = json.load(open(os.path.join(run, "db_items.json")))
potion = next(i for i in items if i["itemTypeID"] == 101)
extend(run, "db_items.json", [dict(potion, itemTypeID=5101, itemClass=18, itemSubClass=2, itemStack=0, itemQuality=3),
                              dict(potion, itemTypeID=5102, itemClass=2, itemSubClass=0, itemStack=0, itemQuality=2,
                                   itemElemType=3)])
json.dump([growth("ErtlAttr", {"ID": 5101 * 10000 + 100 + level, "itemTypeID": 5101, "stage": 1, "level": level,
                               "attrIds": [1001], "attrValues": [5.0 * level], "consumeItems": [101, 11],
                               "consumeNum": [1, 100]}) for level in range(1, 11)],
          open(os.path.join(run, "db_ertl_attr.json"), "w"))
extend(run, "db_globals.json", [{"Id": 71, "u32Vals": [50] * 11}, {"Id": 118, "key": 10}])
texts = {(1 << 32) | 706: " stage", (1 << 32) | 13736: "No soul in the bag", (1 << 32) | 13737: "Choose a soul",
         (1 << 32) | 13744: "The stage is at its cap", (8 << 32) | 9303: "Soul Smith",
         (1015 << 32) | 9330: "Souls grow in my forge.", (1015 << 32) | 9331: "Enhance a soul",
         (20 << 32) | 5101: "Fire Soul", (20 << 32) | 5102: "Fire Amulet"}
# Texts that an earlier block set keep their wording.
add_texts(run, texts, skip_held=True)
DBSOULS
# The amulet tips (step "amulet tips"): the fire amulet 5102's prototype row (attack 12, three
# trades) and the texts of its tips.
$PY - tests/fixtures/layouts/item_kinds.layout "$RUN" <<'DBAMULET'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts
row = LayoutRows(sys.argv[1]).row
run = sys.argv[2]
json.dump([row("ItemAmuletPrototype", {"itemID": 5102, "attTypes": [1001], "attValues": [12.0], "holeMin": 1, "holeMax": 5,
                                       "transactionNum": 3, "Durability": 100})],
          open(os.path.join(run, "db_amulets.json"), "w"))
texts = {13003: "Trades left: ", 13004: "Wear level: ", 13005: "Holes: ", 13006: "Hole of defence",
         13007: "Hole of blood", 2700: "No soul inlaid"}
add_texts(run, texts, kind=1, skip_held=True)
DBAMULET
# The rankings: the level list's hint with the hero's place.
$PY - "$RUN" <<'DBRANKINGS'
import sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
add_texts(sys.argv[1], {16803: "Your place: {0}"}, kind=1)
DBRANKINGS
# The recharge offers (step "recharge"): rows 101 and 102 of platform 1 (the SDK product ids
# road.gold60 and road.gold300) and row 103 of another platform; global value 126 shows the
# recharged currency 11 on the list; the confirmation's texts.
$PY - tests/fixtures/layouts/item_sources.layout tests/fixtures/layouts/vip_welfare.layout "$RUN" <<'DBRECHARGE'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
run = sys.argv[3]
row = LayoutRows(sys.argv[2]).row
def offer(pid, platform, price, shown, gold, product):
    return row("Purchase", {"ID": pid, "platformID": platform, "buyType": 1, "buyPrice": price, "buyPriceShow": shown,
                            "getMoney": [{"type": 11, "value": gold}], "showInClient": "gold,%d" % gold, "gotoURL": product})
json.dump([offer(102, 1, 3000, "$30", 300, "road.gold300"), offer(101, 1, 600, "$6", 60, "road.gold60"),
           offer(103, 2, 100, "$1", 10, "road.other")], open(os.path.join(run, "db_purchase.json"), "w"))
extend(run, "db_globals.json", [{"Id": 126, "value": 11}])
add_texts(run, {14902: "Buy this offer?", 800: "Cancel"}, kind=1)
DBRECHARGE
# The lucky-draw wheel (step "welfare"): its eight prizes (LotteryProps 1 to 8, prize 3 two HP
# potions), the draw season (global values 190 to 192: 24 hours of draws, 12 of closing, every
# 7 days), the three prize tiers (195 to 197) and the token "Lucky token" (item 5301, global value
# 198: 3 tokens a draw, 30 for ten), of which the road hero's bag holds 3; the wheel's texts.
$PY - "$RUN" <<'DBWELFARE'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts, extend
run = sys.argv[1]
prizes = [(1, 3101, 1), (2, 2201, 2), (3, 101, 2), (4, 3101, 3), (5, 2201, 5), (6, 101, 5), (7, 5301, 1), (8, 4001, 1)]
json.dump([{"Id": i, "itemTypeID": t, "itemNum": n, "Weight": 10, "WeightIncrement": 0, "isGrandPrize": i == 8,
            "isLamp": False} for i, t, n in prizes], open(os.path.join(run, "db_lottery.json"), "w"))
extend(run, "db_globals.json", [{"Id": 190, "value": 24}, {"Id": 191, "value": 12}, {"Id": 192, "value": 7},
                                {"Id": 195, "u32Vals": [4001, 1]}, {"Id": 196, "u32Vals": [2201, 2]},
                                {"Id": 197, "u32Vals": [101, 3]}, {"Id": 198, "value": 5301, "u32Vals": [3, 0, 30]}])
items = json.load(open(os.path.join(run, "db_items.json")))
potion = next(i for i in items if i["itemTypeID"] == 101)
extend(run, "db_items.json", [dict(potion, itemTypeID=5301, itemClass=15, itemSubClass=0, itemStack=99)])
texts = {(1 << 32) | 16945: "You won {0} x{1}", (1 << 32) | 16911: "Draws end in", (1 << 32) | 8064: "Closing",
         (1 << 32) | 16944: "The draws are over", (1 << 32) | 6526: "A draw takes {0} tokens.",
         (1 << 32) | 2226: "Buy tokens", (1 << 32) | 2225: "Cancel", (1 << 32) | 16943: "{0} won {1} x{2}",
         (20 << 32) | 5301: "Lucky token"}
add_texts(run, texts, skip_held=True)
DBWELFARE
# The pictures of the welfare window's card page and of the wheel.
for picture in weekbg rotary_bg; do
    $PY tests/fixtures/gen_bundle.py bundle "$RUN/$picture.plaf3d" \
        '{"assets": [{"name": "'$picture'", "kind": "texture", "doc": {"width": 440, "height": 560}}]}'
    LOOKS+=(--file "Texture/$picture.plaf3d=$RUN/$picture.plaf3d")
done
# The operating events (step "operating events"): the event hub's state text of a running,
# hot activity.
$PY - "$RUN" <<'DBOPERATING'
import sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
add_texts(sys.argv[1], {8020: "Running"}, kind=1)
DBOPERATING
# The team view (step "team view"): the tab ids of its my-team and team-list tabs and of the
# join requests view, two team goals at the hero's level in two categories, and the view's texts.
$PY - "$RUN" <<'DBTEAMVIEW'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts, extend
run = sys.argv[1]
extend(run, "db_table_forms.json", [{"formid": 3041, "formname": "wupa_myTeamView", "iconname": ""},
                                    {"formid": 3042, "formname": "wupa_TeamListView", "iconname": ""},
                                    {"formid": 3043, "formname": "ApplylistPanel", "iconname": ""}])
json.dump([{"id": 1, "category": 1, "level_limit": 1, "Guild_limit": 0},
           {"id": 2, "category": 2, "level_limit": 1, "Guild_limit": 0}], open(os.path.join(run, "db_team_goals.json"), "w"))
texts = {(93 << 32) | 1: "Dungeon run", (93 << 32) | 2: "Boss hunt", (94 << 32) | 1: "Dungeons", (94 << 32) | 2: "Bosses",
         (1 << 32) | 833: " ago", (1 << 32) | 1904: "Create a team", (1 << 32) | 1905: "Your team", (1 << 32) | 6143: "No school"}
add_texts(run, texts, skip_held=True)
DBTEAMVIEW
# The face-to-face trade (step "trade"): the trade distance (global value 89, entry 0), the
# potion (101) that may change hands, and the trade's texts.
$PY - "$RUN" <<'DBTRADE'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts, extend
run = sys.argv[1]
extend(run, "db_globals.json", [{"Id": 89, "u32Vals": [300]}])
items_path = os.path.join(run, "db_items.json")
items = json.load(open(items_path))
next(i for i in items if i["itemTypeID"] == 101)["itemFlags"]["canSell"] = True
json.dump(items, open(items_path, "w"))
texts = {9709: "{0} asks to trade with you.", 3018: "Accept", 5714: "Refuse", 10510: "Level {0}",
         9718: "Both sides are locked. Trade now?", 9719: "Offer something first.",
         9712: "The trade is done.", 9713: "The other player ended the trade.", 9714: "You ended the trade.",
         13117: "You are too far apart to trade.", 13119: "Your offer is locked."}
add_texts(run, texts, kind=1)
DBTRADE
# The party's invitation (step "party"): its question and buttons.
$PY - "$RUN" <<'DBPARTY'
import sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
add_texts(sys.argv[1], {1920: " invites you to a team.", 1915: "Join", 1103: "Refuse"}, kind=1, skip_held=True)
DBPARTY
# The team window (step "team window"): its member count, the members' online state and the
# empty-list notices of its four tabs.
$PY - "$RUN" <<'DBTEAMWINDOW'
import sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
add_texts(sys.argv[1], {10610: "Members: {0}", 10643: "Online", 10644: "Offline", 10616: "No target", 13725: "No team",
                        13726: "No teams nearby", 13727: "No players nearby", 13728: "No requests"}, kind=1)
DBTEAMWINDOW
# The friends chat (step "friends chat"): the section names of the friends view.
$PY - "$RUN" <<'DBFRIENDVIEW'
import sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
add_texts(sys.argv[1], {1900: "Friends", 10309: "Black list", 10310: "Strangers"}, kind=1, skip_held=True)
DBFRIENDVIEW
# The contact menu (step "contact menu"): its slot captions, the guild placeholder and the id
# prefix, and the sect icon of the career the target frame shows.
$PY - "$RUN" <<'DBCONTACTMENU'
import json, os, sys
sys.path.insert(0, "scripts")
from site_tables import add_texts, extend
slots = ["Chat", "Get info", "Add friend", "Invite to team", "Battle", "Invite to guild", "Follow", "Delete friend",
         "Revenge", "Delete enemy", "Black list", "Off the black list", "Kick", "Make leader", "Trade", "Leave team",
         "Join team", "Shop", "Duel"]
texts = {1150 + i: t for i, t in enumerate(slots)}
texts.update({1136: "No guild", 6092: "ID "})
add_texts(sys.argv[1], texts, kind=1)
# The sect icon of Bo's career (4), which the target frame's head shows.
create_path = os.path.join(sys.argv[1], "db_create.json")
create = json.load(open(create_path))
for row in create:
    row.setdefault("professionalAvatar", 7401)
json.dump(create, open(create_path, "w"))
extend(sys.argv[1], "db_textures.json", [{"Id": 7401, "strFile": "Icon/sect_icon_4"}])
DBCONTACTMENU
# The ranking view's texts: the play period, the own rank and value, the value heading.
$PY - "$RUN" <<'DBRANKINGLIST'
import sys
sys.path.insert(0, "scripts")
from site_tables import add_texts
add_texts(sys.argv[1], {8052: "Play {0}", 8062: "Rank {0}", 8063: "Lv {0}", 8502: "My level {0}", 8602: "Level"}, kind=1)
DBRANKINGLIST
# The quest, instance and social windows after the rankings (steps "item submission" to "small
# horn", the lists of the same names in tests/peers/world_road.json). NPCs near the hero, each
# reached from anywhere near: the quartermaster 9304 takes quest 905's two essence dust (a
# submit condition, its publisher); the recruiter 9305 runs Varcas Barracks (function 22); the
# gatekeeper 9306 the Soul Square (function 10: global values 78 and 79 give one band per
# career, from levels 1 and 40; its time row 6 prepares all hour long); the tower warden 9307
# the refine tower (function 16: the worn Dragon Blade is the tower's item, global value 129;
# its join plays 0.3 s, 135); the maze keeper 9308 links the maze's layer window (function 4,
# branch 9356 "MazeSelectView"; two layers, the requirement item of global value 122); the
# wolf altar 9309. The windows' texts, the wolf fortress's reward bands and the mail limits.
$PY - tests/fixtures/layouts/npc_functions.layout tests/fixtures/layouts/creatures.layout \
    tests/fixtures/layouts/quests.layout tests/fixtures/layouts/system_tables.layout \
    tests/fixtures/layouts/dungeons.layout tests/fixtures/layouts/boss_fortress.layout \
    tests/fixtures/layouts/tasks.layout "$RUN" <<'DBQUESTSOCIAL'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
functions, creatures, quests, system, dungeons, fortress, tasks = (LayoutRows(path).row for path in sys.argv[1:8])
run = sys.argv[8]
names = {9304: "Quartermaster", 9305: "Recruiter", 9306: "Gatekeeper", 9307: "Tower Warden", 9308: "Maze Keeper",
         9309: "Wolf Altar"}
extend(run, "db_eidolons.json", [creatures("CharPrototype", {"charTypeId": p, "iconId": 93010, "interactiveBestDist": 1000})
                                 for p in names])
extend(run, "db_npc_functions.json", [
    functions("npc_function", {"Id": 9341, "protoIDs": [9305], "buttonSort": 1, "funcType": 22}),
    functions("npc_function", {"Id": 9342, "protoIDs": [9306], "buttonSort": 1, "funcType": 10,
                               "funcVParams1": [9351, 9352, 9353, 9354]}),
    functions("npc_function", {"Id": 9343, "protoIDs": [9307], "buttonSort": 1, "funcType": 16}),
    functions("npc_function", {"Id": 9344, "protoIDs": [9308], "buttonSort": 1, "funcType": 4, "funcVParams1": [9355, 9356]})])
extend(run, "db_npc_branches.json", [functions("npc_function_branch", {"Id": i}) for i in range(9351, 9356)] +
       [functions("npc_function_branch", {"Id": 9356, "funcParams": "MazeSelectView"})])
extend(run, "db_quests.json", [quests("QuestPrototype", {
    "questTypeID": 905, "questClass": 2, "questBeforeDialogues": [0] * 5, "questAfterDialogues": [0] * 5,
    "questPublisher": quests("QuestObjInst", {"objType": 4, "objID": 9304}),
    "questConditions": [quests("QuestCondition", {"conditionType": 7, "conditionIds": [3101], "conditionNum": 2})]})])
extend(run, "db_globals.json", [system("GlobalValue", row) for row in (
    {"Id": 78, "value": 1}, {"Id": 79, "u32Vals": [1, 40]}, {"Id": 129, "value": 2001},
    {"Id": 135, "value": 9307, "u32Vals": [300]}, {"Id": 122, "value": 5301}, {"Id": 93, "u32Vals": [0, 1]},
    {"Id": 155, "key": 30, "value": 200}, {"Id": 156, "value": 10})])
json.dump([system("GameTime", {"Id": 6, "strTimes": "0,0,3600,3600"})], open(os.path.join(run, "db_game_time.json"), "w"))
json.dump([dungeons("MazeReward", {"layers": layer, "integral": 50 * layer, "rewardBox": [101]}) for layer in (1, 2)],
          open(os.path.join(run, "db_maze_rewards.json"), "w"))
# the maze's layout 1 of two rooms, its kill task 1 (ten monsters; step "maze panel") and the
# tower's left hand stage (step "refine tower panel"): ten monsters
json.dump([dungeons("MazeMapData", {"ID": 1, "startPoint": [1, 1], "endPoint": [1, 2], "mazeMapData": [0, 1, 0, 2]})],
          open(os.path.join(run, "db_maze_maps.json"), "w"))
json.dump([tasks("MazeTask", {"ID": 1, "Args": [10], "type": 3})], open(os.path.join(run, "db_maze_tasks.json"), "w"))
json.dump([dungeons("RefineTower", {"id": 1, "monsterId": [9301], "monsterNumber": [10]})],
          open(os.path.join(run, "db_refine_tower.json"), "w"))
json.dump([fortress("WolfFortressExp", {"Score": score, "KillPoint": [low, high], "ExpValue": 1000 * score})
           for score, low, high in ((1, 0, 99), (5, 100, 999))], open(os.path.join(run, "db_wolf_exp.json"), "w"))
texts = {(8 << 32) | p: n for p, n in names.items()}
# the tower panel's stage cell, the maze panel's kill task
texts.update({15424: "Players", 15425: "Monsters left", 15426: "The boss", 15423: "Get ready", 14618: "Kill the monsters"})
texts.update({(1015 << 32) | 9351: "Come back when you have grown.", (1015 << 32) | 9352: "The square is shut now.",
              (1015 << 32) | 9353: "Bring a soul stone.", (1015 << 32) | 9354: "The Soul Square opens on the hour.",
              (1015 << 32) | 9355: "The maze shifts every night.", (1015 << 32) | 9356: "Enter the maze"})
# the barracks window, the play prompt of its join, the wolf fortress's panel and altar
texts.update({(1 << 32) | i: t for i, t in {
    17900: "Varcas Barracks", 17901: "Recruits train here day and night.", 17902: "Join to hold the gates.",
    17903: "The best are rewarded at dusk.", 13400: "Wave {0}", 13401: "Monsters {0}/{1}", 13402: "Time left",
    13403: "Preparing", 13808: "The battle begins", 13809: "Points: ", 13409: "The altar takes {0} more pledges.",
    13410: "Guard it with your life.", 13412: "Not now.", 13413: "Reach level {0} first.",
    # the friends' search, requests and black list, the mail compose form, the small horn
    1128: "Type a name first.", 1129: "You cannot add yourself.", 1125: "Already asked.", 1140: "The request is sent.",
    1138: "{0} is on your black list now.", 1143: "{0} is your friend already.", 6441: "Nobody of that name.",
    15908: "The mail is sent.", 15909: "Write a subject and a text.", 15910: "Choose a recipient.",
    1059: "Small horns: {0}"}.items()})
texts.update({9002: "{0:s}, the barracks muster at dawn.",
              # the join window's next opening and bands, the instance results, the tower, the maze
              10438: "Next opening ", 10431: "Band {0}", 5916: "Lv {0}", 303: "Experience +{0}", 13519: "Stage {0} cleared",
              504: "Cleared", 10439: "Zuvuz Uvavor is over", 10802: "Dazade Vidavi is over", 10805: "Score {0}",
              14402: "The temple is lost", 14000: "The fake square's reward: {0} experience", 15412: "{0} is open: {1} inside", 15413: "{0} places free", 15415: "Left Hand",
              15416: "Right Hand", 15417: "Sub Hand", 15418: "Final Stage", 15431: "The tower is shut.",
              15402: "Wear the tower's blade.", 15403: "Wear a wing or a mount.", 14600: "The maze",
              14607: "Layer {0} is spent today", 14608: "Enter all the same?", 14609: "Enter", 14504: "Close",
              14610: "Layer {0} cleared", 14611: "Experience", 14612: "Kills", 17404: "Points"})
add_texts(run, texts, skip_held=True)
DBQUESTSOCIAL
# The road's items, growth and pets (the steps from "wing compose" to "wardrobe"): the keeper
# (prototype 9501: the warehouse and the repair), the smith (9502: the growth windows of a
# multi-function list) and the stonecutter (9503: refining, then the book synthesis), the
# hero's further bag items the game server creates for them (tests/peers/world_road.json, list
# "r2_stock"), their growth, recipe, pet and rebirth rows, and the windows' texts.
$PY - "$RUN" <<'DBROADGOODS'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
run = sys.argv[1]
layouts = {name: LayoutRows("tests/fixtures/layouts/%s.layout" % name).row
           for name in ("npc_functions", "creatures", "equipment_growth", "gems", "item_kinds", "item_sources", "resources",
                        "mounts", "pets", "levels", "wings")}
def row(layout, cls, fields):
    return layouts[layout](cls, fields)
def table(name, rows):
    json.dump(rows, open(os.path.join(run, name), "w"))
# The NPCs, reached from anywhere near, and their functions: the keeper's and the smith's
# multi-function lists (branch 0 their text, then one button a branch), the stonecutter's
# refining window under its multi-function list with the book synthesis (its one compose button).
extend(run, "db_eidolons.json", [row("creatures", "CharPrototype", {"charTypeId": p, "iconId": 93010,
                                                                    "interactiveBestDist": 1000})
                                 for p in (9501, 9502, 9503)])
functions = [(9511, 9501, 1, 5, [9520, 9521, 9522]),
             (9512, 9502, 1, 5, [9530, 9531, 9532, 9533, 9534, 9535, 9536, 9537, 9538, 9539, 9540]),
             (9513, 9503, 1, 5, [9550, 9551]), (9514, 9503, 2, 18, [9552, 9553])]
extend(run, "db_npc_functions.json", [row("npc_functions", "npc_function", {"Id": i, "protoIDs": [p], "buttonSort": b,
                                                                            "funcType": k, "funcVParams1": v})
                                      for i, p, b, k, v in functions])
branches = {9520: "", 9521: "CangKuWindow", 9522: "FixAllItem",
            9530: "", 9531: "ComposeWingForm", 9532: "InlayEssenceForm", 9533: "EquipInlayFluorsparGemstoneForm",
            9534: "WingSynthetizeForm|1", 9535: "EquipNPCIntensifyForm", 9536: "EquipNPCRestoreForm",
            9537: "InlaidTreasureEquipForm", 9538: "EquipNPCSyntheticForm", 9539: "OrvelSynthetizeForm",
            9540: "RoleWingForgeForm",
            9550: "", 9551: "qir_BookSyntheticWindow|7", 9552: "", 9553: "RefineStoneFrom"}
extend(run, "db_npc_branches.json", [row("npc_functions", "npc_function_branch", {"Id": i, "funcParams": p})
                                     for i, p in branches.items()])
add_texts(run, {9501: "Keeper", 9502: "Smith", 9503: "Stonecutter"}, kind=8, skip_held=True)
add_texts(run, {9520: "What shall I keep for you?", 9521: "Warehouse", 9522: "Repair all",
                9530: "My forge is hot.", 9532: "Essence", 9533: "Gems", 9534: "Wing synthesis", 9535: "Enhance",
                9536: "Restore", 9537: "Treasure", 9538: "Synthesis", 9539: "Orvel", 9540: "Wing forge",
                9550: "Books from paper.", 9552: "Stones to cut?", 9553: "Refine"}, kind=1015, skip_held=True)
# The further bag items (the items of the "r2_stock" creates).
items = json.load(open(os.path.join(run, "db_items.json")))
potion = next(i for i in items if i["itemTypeID"] == 101)
sword = next(i for i in items if i["itemTypeID"] == 2001)
off = dict(potion["itemFlags"], canUse=False)
goods = [dict(potion, itemTypeID=6105, itemFlags=off, itemClass=9, itemSubClass=1, itemStack=99),
         dict(potion, itemTypeID=6101, itemClass=6, itemSubClass=1, itemStack=0, itemQuality=2),
         dict(potion, itemTypeID=6102, itemClass=23, itemSubClass=0, itemStack=0, itemQuality=2),
         dict(potion, itemTypeID=6103, itemClass=5, itemSubClass=0, itemStack=0, itemQuality=2, itemParams=[6]),
         dict(potion, itemTypeID=6104, itemFlags=dict(potion["itemFlags"], isBatchUse=True), itemClass=15, itemSubClass=0,
              itemStack=99),
         dict(sword, itemTypeID=6110, itemSubClass=1, item3rdClass=0, itemAttachType=1, itemLevel=40, itemIconId=2010),
         dict(potion, itemTypeID=6106, itemFlags=off, itemClass=9, itemSubClass=2, itemStack=99),
         dict(potion, itemTypeID=6107, itemFlags=off, itemClass=9, itemSubClass=2, itemStack=99),
         dict(potion, itemTypeID=6108, itemFlags=off, itemClass=9, itemSubClass=3, itemStack=99, itemLevel=40),
         dict(potion, itemTypeID=6111, itemFlags=off, itemClass=15, itemSubClass=0, itemStack=0),
         dict(potion, itemTypeID=6112, itemFlags=off, itemClass=9, itemSubClass=4, itemStack=99),
         dict(potion, itemTypeID=6113, itemFlags=off, itemClass=13, itemSubClass=3, itemStack=0),
         dict(potion, itemTypeID=6114, itemFlags=off, itemClass=15, itemSubClass=0, itemStack=99)]
for good in goods:
    good["itemIconId"] = good["itemTypeID"] * 10
extend(run, "db_items.json", goods)
# the eidolon kind's picture (the Ember Fox of the eidolon hub)
extend(run, "db_textures.json", [{"Id": 600, "strFile": "Icon/eidolon_60"}])
extend(run, "db_textures.json", [{"Id": g["itemTypeID"] * 10, "strFile": "Icon/item_%d" % g["itemTypeID"]} for g in goods])
add_texts(run, {6105: "Iron ore", 6101: "Guard sprite", 6102: "Night eagle", 6103: "Grey steed", 6104: "Herb tonic",
                6110: "Knight helm", 6106: "Raw stone", 6107: "Cut stone", 6108: "Orvel core", 6111: "Pet converter",
                6112: "Paper", 6113: "Book of the road", 6114: "Empty pearl"}, kind=20, skip_held=True)
extend(run, "db_equips.json", [dict(json.load(open(os.path.join(run, "db_equips.json")))[1], itemTypeID=6110, attTypes=[20],
                                    attValues=[10.0])])
# The tips of the guard sprite (its attack, durability 1 a point), the night eagle (two level
# rows, no Control demanded) and the grey steed (mount 6, its level rows keyed mount x 1000 +
# level: riding from level 10); the tonic is used in batches.
table("db_r2_elves.json", [row("resources", "ElfConfig", {"ItemID": 6101, "baseProptype": [20], "basePropvalue": [30.0]})])
table("db_r2_eagles.json", [row("item_kinds", "DarkravenPrototype", {"level": lv, "costexp": 100 * lv, "attTypes": [20],
                                                                     "attValues": [5.0 * lv], "Durability": 100})
                            for lv in (1, 2)])
table("db_r2_mounts.json", [row("mounts", "MountPrototype", {"Id": 6001, "mountId": 6, "level": 1, "reqLevel": 10,
                                                             "attTypes": [20], "attValues": [8.0], "attDisplay": [0],
                                                             "Durability": 100})])
# The repair's prices (global value 106: 1.0, 1.0, 1.0, 0): the knight helm, at +11 by then, with 50 of
# durability to repair costs (1 x (1 + 11))^1 x 50 = 600.
extend(run, "db_globals.json", [{"Id": 106, "u32Vals": [100, 100, 100, 0]}])
# The NPC enhancement of the knight helm from +10 (bound 10, maximum 15): one forge stone and 800
# gold (900 from +11) at 40 %, the luck charm (the tonic) adds 20.
extend(run, "db_forge.json", [row("equipment_growth", "EquipForge", {"level": lv, "qhitemId": [2201], "qhitemNum": [1],
                                                                     "moneyType": 11, "qhmoney": money, "qhpercent": [40],
                                                                     "luckySpell": 6104, "luckySpellChance": 20,
                                                                     "protectSpell": 6112})
                              for lv, money in ((10, 800), (11, 900))])
# Regenerating, evolving and restoring the sword (regenerate type 1, forge level 4): attack.
table("db_r2_regenerate.json", [row("equipment_growth", "EquipRegenerate", {
    "ID": 1000 + lv, "attType": [20, 1], "zsItem": 2201, "zsNum": 1, "zsMoneyType": 11, "zsMoney": 300, "zsPercent": 0.25,
    "jhItem": 2201, "jhNum": 1, "jhMoneyType": 11, "jhMoney": 400, "jhPercent": 0.5,
    "hyItem": 2201, "hyNum": 1, "hyMoneyType": 11, "hyMoney": 200, "hyPercent": 0.75}) for lv in (0, 4)])
# Refining raw stones into cut stones, 10 gold a stone at 90 %.
table("db_r2_gem_process.json", [row("gems", "GemProcess", {"demandProps": 6106, "demandNum": 1, "getProps": 6107, "getNum": 1,
                                                            "probability": 0.9, "goldCost": 10})])
# The inlaid treasure: the sword from +4 with one gem becomes the knight helm's kin 6110 for two
# forge stones and 600 gold.
table("db_r2_treasure.json", [row("gems", "InlaidTreasureEquip", {"currentItem": 2001, "getItem": 6110, "strengtheningLevel": 4,
                                                                  "mosaicHoleLocation": 1, "consumeItems": [2201, 11],
                                                                  "consumeNum": [2, 600], "rateOfSuccess": 0.5})])
# The NPC synthesis of two swords of one excellent attribute: one forge stone and 700 gold, 60 %.
table("db_r2_excellent_syn.json", [row("equipment_growth", "ExcellentEquipSyn", {"id": 1, "probability": 0.6, "items": [2201],
                                                                                 "itemNum": [1], "moneyType": 11,
                                                                                 "moneyValues": 700})])
# The Orvel synthesis: bag items above level 30 (the knight helm and the Orvel core), with the
# Orvel core, for 900 gold; base 40 %, 5 % a weight piece (tonic); the result shown as the helm.
extend(run, "db_globals.json", [{"Id": 166, "key": 30, "value": 400, "u32Vals": [0, 0, 6108, 11, 900]},
                                {"Id": 167, "value": 50, "u32Vals": [6104]}, {"Id": 175, "value": 6110}])
# The book synthesis (group 7): the book of the road from two sheets of paper, at 80 %.
table("db_r2_synthetic_props.json", [row("gems", "SyntheticProps", {"getProps": 6113, "getNum": 1, "synType": 7,
                                                                    "demandProps": [6112], "demandNum": [2], "probability": 0.8})])
# Enhancing the wing from level 0: one forge stone and 500 gold (600 from level 1) at 50 %.
table("db_r2_wing_forge.json", [row("wings", "WingForge", {"level": lv, "qhitemId": [2201], "qhitemNum": [1], "moneyType": 11,
                                                           "qhmoney": money, "qhpercent": [0.5]})
                                for lv, money in ((0, 500), (1, 600))])
# The pets: evolving pet 2 (at its top level 3) takes one sheet of paper; the converter (global
# value 112: its item, a cap of 100) charges 10 a pet level.
table("db_r2_pet_evolution.json", [row("pets", "PetEvolution", {"Id": 2, "otherAttrIds": [20], "otherAttrValues": [40.0],
                                                                "consumeItemId": [6112], "consumeItemNum": [1]})])
extend(run, "db_globals.json", [{"Id": 112, "key": 6111, "value": 0, "u32Vals": [100]}])
# The eidolon skills' empty pearl (global value 10083), none in the bag.
extend(run, "db_globals.json", [{"Id": 10083, "value": 6114}])
# Rebirth: the first from level 30 for 1000 gold grants 10 potential points.
table("db_r2_reborn.json", [row("levels", "PlayerReborn", {"rebornNum": 1, "level": 30, "moneyType": [11], "moneyNum": [1000],
                                                           "potentialTotal": 10, "potentialDelta": 5})])
# The windows' texts (client text type 1).
add_texts(run, {14506: "Repair all for", 14501: "Repair for", 14507: "Nothing to repair.", 14508: "Repaired.",
                10705: "Take out", 13733: "Enter an amount.", 10910: "No extension bag.", 17206: "It is in use.",
                13741: "Choose a wing to enhance.", 6585: "At the highest level.", 13716: "Choose equipment to restore.",
                13735: "Nothing to restore.", 13715: "Choose equipment to regenerate.", 13719: "Nothing to regenerate.",
                13720: "Nothing to evolve.", 10401: "Regenerated.", 10402: "The regeneration failed.", 10404: "Evolved.",
                10405: "The evolution failed.", 10448: "{0}: not enough items.", 10449: "{0}: not enough money.",
                10457: "Treasure", 10464: "The treasure failed.", 10465: "The treasure is made.",
                16202: "The synthesis succeeded.", 16203: "The synthesis failed.", 16204: "The excellent counts differ.",
                16206: "No excellent equipment.", 16207: "Put in two pieces.", 16601: "Forge +{0}, append +{1}",
                16602: "Needs {0}", 16603: "The Orvel piece is made.", 16604: "The Orvel synthesis failed.",
                16606: "Take out", 16607: "The places are full.", 12103: "Rate ", 13049: "Made {0}",
                15803: "Store stones first.", 15807: "Not enough gold.", 15808: "Used {0}", 7525: "OK",
                10104: "The compose failed.",
                12206: "The pet is at its top level.", 12208: "Choose a pet to level up.", 12209: "Evolve it now.",
                14303: "The converter is full.", 14305: "Converted.", 14306: "Pick something to convert.",
                14307: "The converter is full now.", 9116: "Reborn!", 18216: "Diamond rebirth", 6170: "The core is active.",
                6171: "Activate every core first.", 6173: "The offspring is fused.", 6174: "The look is changed.",
                6185: "Offspring", 6186: "Pearls", 4507: "Compose", 17204: "Experience", 1350: "Level", 17205: "Control",
                13125: "Durability {0}", 10479: "Level {0}", 6112: "Durability", 18200: "Experience {0}", 18201: "Level {0}",
                17409: "Your level is too low."}, kind=1, skip_held=True)
DBROADGOODS
# ---- The guild, siege, trade and commerce steps (from "siege battle" to "week card") ----
# The siege war (steps "siege battle" and "siege sign-up"): the marshal (prototype 9604) keeps
# the city's defence (function 20) and the devil land (21), the herald (9605) the sign-up (19).
# The war's stages (GuildWar rows 1 to 6): the battle starts at 00:00 and the global value 136
# (the siege map 77, 120 s of occupation, the logo item 7001, 3 members, 86400 + 86399 s from
# the battle's start to its end) keeps today's battle running all day; the post 0 casts the
# siege spell 8001 (238). The six doors (7 to 12) and four stones (20 to 23) and the costs of
# their first upgrades; the siege windows' texts, with the state a guild of the sign-up list
# shows in the sign-up time (16043).
$PY - tests/fixtures/layouts/npc_functions.layout tests/fixtures/layouts/creatures.layout "$RUN" <<'DBSIEGE'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
functions, creatures = (LayoutRows(path).row for path in sys.argv[1:3])
run = sys.argv[3]
extend(run, "db_eidolons.json", [creatures("CharPrototype", {"charTypeId": p, "iconId": 93010, "interactiveBestDist": 1000})
                            for p in (9604, 9605)])
extend(run, "db_npc_functions.json", [
    functions("npc_function", {"Id": 9641, "protoIDs": [9604], "buttonSort": 1, "funcType": 20}),
    functions("npc_function", {"Id": 9642, "protoIDs": [9604], "buttonSort": 2, "funcType": 21}),
    functions("npc_function", {"Id": 9643, "protoIDs": [9605], "buttonSort": 1, "funcType": 19})])
json.dump([{"stageid": i, "weekday": d, "stagetime": t}
           for i, d, t in ((1, 1, "10:00"), (2, 4, "22:00"), (3, 6, "12:00"), (4, 7, "19:00"), (5, 7, "00:00"), (6, 7, "23:00"))],
          open(os.path.join(run, "db_guild_war.json"), "w"))
json.dump([{"Id": i, "type": i, "exampleid": 6 + i if i <= 6 else 13 + i} for i in range(1, 11)],
          open(os.path.join(run, "db_up_example.json"), "w"))
json.dump([{"Id": i, "type": 0, "attrType": 0, "level": i % 100, "attrId": 0, "attrValue": v, "goldNum": g,
            "upgradeItemId": 7001, "upgradeNum": n}
           for i, v, g, n in ((1101, 150.0, 100, 2), (1102, 300.0, 200, 4), (1201, 10.0, 50, 1), (2101, 80.0, 10, 1))],
          open(os.path.join(run, "db_castle_upgrade.json"), "w"))
extend(run, "db_globals.json", [{"Id": 136, "key": 77, "u32Vals": [120, 0, 7001, 0, 3, 86400, 86399]},
                           {"Id": 238, "u32Vals": [0, 8001, 1, 8001]}])
items = json.load(open(os.path.join(run, "db_items.json")))
potion = next(i for i in items if i["itemTypeID"] == 101)
extend(run, "db_items.json", [dict(potion, itemTypeID=7001, itemClass=15, itemSubClass=0, itemStack=99)])
texts = {(8 << 32) | 9604: "Marshal", (8 << 32) | 9605: "Herald", (20 << 32) | 7001: "Siege banner"}
ui = {867: "None", 16070: "Your guild attacks now.", 16071: "Your guild defends now.", 13513: "Waiting",
      16050: "The gates open soon", 16044: "Attack", 16045: "Take the city", 16046: "Break the gates",
      16047: "Defend the city", 16048: "Hold the city", 16049: "Keep the gates", 404: "Time left",
      16022: "door", 16023: "stone", 16024: "HP level {0}", 16025: "Defence level {0}", 16026: "Recovery level {0}",
      16059: "Pay {0} gold and {2} {1} for the {3} at level {4}?", 2011: "At the highest level", 6086: "OK",
      16060: "Only the leaders may do that.", 16061: "Attackers cannot do that.", 16062: "Not during the battle.",
      16068: "Join a guild first.", 13200: "The settings are saved.", 12413: "The fee is set.",
      16035: "No war now.", 16039: "Signed up.", 16042: "You gave up the sign-up.", 16063: "Not during the battle.",
      16072: "Your guild holds the city.", 16056: "Join a guild first.", 16043: "Signing up"}
add_texts(run, ui, kind=1, skip_held=True)
add_texts(run, texts, skip_held=True)
DBSIEGE
# The guild clerk (step "guild application", prototype 9606): its guild function (11) opens the
# guild's window for a member and otherwise the multi-function window with the found-a-guild
# and join-a-guild buttons (branches 9652 and 9653). Founding and joining from level 10 (global
# values 143 and 10324), guild names of 2 to 12 units (92) that cost 1000 gold (267); the
# server's refusal of a taken name (error text 1601) and the guild windows' texts.
$PY - tests/fixtures/layouts/npc_functions.layout tests/fixtures/layouts/creatures.layout "$RUN" <<'DBGUILDCLERK'
import sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
functions, creatures = (LayoutRows(path).row for path in sys.argv[1:3])
run = sys.argv[3]
extend(run, "db_eidolons.json", [creatures("CharPrototype", {"charTypeId": 9606, "iconId": 93010, "interactiveBestDist": 1000})])
extend(run, "db_npc_functions.json", [functions("npc_function", {"Id": 9644, "protoIDs": [9606], "buttonSort": 1, "funcType": 11,
                                                             "funcVParams1": [9651, 9652, 9653]})])
extend(run, "db_npc_branches.json", [functions("npc_function_branch", {"Id": 9651}),
                                functions("npc_function_branch", {"Id": 9652, "funcParams": "WarAllianceCreateForm"}),
                                functions("npc_function_branch", {"Id": 9653, "funcParams": "WarAllianceListForm"})])
extend(run, "db_globals.json", [{"Id": 143, "key": 10, "value": 10}, {"Id": 10324, "value": 10}, {"Id": 92, "key": 2, "value": 12},
                           {"Id": 267, "key": 11, "value": 1000}])
# the guild rules the guild list reads beside 10324 (donations, gift bags, posts, quitting), all 0
extend(run, "db_globals.json", [{"Id": i, "key": 0, "value": 0, "u32Vals": []}
                           for i in (10024, 10026, 10027, 10028, 10029, 10030, 10031, 10032, 10033, 10035, 10036, 10037,
                                     10038, 10040, 10041, 10042, 10043, 10044, 10045, 10047, 10048, 10052, 10053, 10054,
                                     10055, 10056)])
texts = {(8 << 32) | 9606: "Guild Clerk", (1015 << 32) | 9651: "Guilds are founded and joined here.",
         (1015 << 32) | 9652: "Found a guild", (1015 << 32) | 9653: "Join a guild", (2 << 32) | 1601: "That guild name is taken."}
ui = {1643: "You left the guild.", 1616: "Name the guild.", 1617: "The name is too short.", 15805: "The name is too long.",
      15806: "No spaces at the ends.", 1618: "Paint the flag.", 18002: "From level {0}, {1} gold", 1649: "The guild is full.",
      6164: "Your level is too low.", 1698: "Your level is too low to found a guild.", 1699: "Your level is too low to join."}
add_texts(run, ui, kind=1, skip_held=True)
add_texts(run, texts, skip_held=True)
DBGUILDCLERK
# The camp envoy (step "camp envoy"): the Doprian camp's NPC (prototype 1046) with its camp
# function (8, branch 9661 its words) and the camp windows' texts.
# The merchant (step "npc shop", prototype 9607): its open-window function (4) whose button
# (branch 9672, closing the NPC window) opens "NpcShopFrom" on the NPC shop's sub type 3, which
# sells HP potions (101) for 20 gold, 5 a day, and forge stones (2201) for 50 (shop type 21).
# The player shops (step "player shops"), the duel (step "duel") and the cash store's texts.
$PY - tests/fixtures/layouts/npc_functions.layout tests/fixtures/layouts/creatures.layout \
    tests/fixtures/layouts/auction_shop.layout "$RUN" <<'DBCAMPSHOPS'
import sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
functions, creatures, shops = (LayoutRows(path).row for path in sys.argv[1:4])
run = sys.argv[4]
extend(run, "db_eidolons.json", [creatures("CharPrototype", {"charTypeId": p, "iconId": 93010, "interactiveBestDist": 1000})
                            for p in (1046, 9607)])
extend(run, "db_npc_functions.json", [
    functions("npc_function", {"Id": 9645, "protoIDs": [1046], "buttonSort": 1, "funcType": 8, "funcVParams1": [9661]}),
    functions("npc_function", {"Id": 9646, "protoIDs": [9607], "buttonSort": 1, "funcType": 4, "funcVParams1": [9671, 9672]})])
extend(run, "db_npc_branches.json", [functions("npc_function_branch", {"Id": 9661}), functions("npc_function_branch", {"Id": 9671}),
                                functions("npc_function_branch", {"Id": 9672, "funcParams": "NpcShopFrom|3", "isClose": 1})])
extend(run, "db_shop.json", [shops("shop_prototype", {"Id": 30101, "shopType": 21, "shopSubType": 3, "itemTypeID": 101, "itemCount": 1,
                                                 "CostType": 11, "CostPrice": 20, "discountPrice": 20, "dailyBuyLimit": 5}),
                        shops("shop_prototype", {"Id": 30102, "shopType": 21, "shopSubType": 3, "itemTypeID": 2201, "itemCount": 1,
                                                 "CostType": 11, "CostPrice": 50, "discountPrice": 50})])
texts = {(8 << 32) | 1046: "Doprian Envoy", (1015 << 32) | 9661: "The Doprian camp stands for the brave.",
         (8 << 32) | 9607: "Merchant", (1015 << 32) | 9671: "Wares for the road.", (1015 << 32) | 9672: "Browse the wares"}
ui = {1696: "Leave your team to join a camp.", 1697: "Leave the Doprian camp?", 12115: "You joined the camp.",
      12117: "You left the camp.", 12717: "Join a camp first.", 15200: "The Doprian camp guards the north.",
      15201: "Its envoys ask for the brave.",
      15708: "One item an offer.", 15709: "At most {0} gold.", 15713: "At least {0} of each price.",
      15714: "Ask a price first.", 15715: "Put an item in first.", 15716: "{0}'s shop", 15717: "Close the shop first.",
      15718: "Name the shop and shelve an offer first.", 15719: "Open the shop?", 15720: "Shops open only in towns.",
      5815: "Taken down", 865: ".",
      16500: "{0} challenges you to a duel with stakes.", 17405: "The player is too far away.",
      6560: "The player is not nearby.", 6570: "The player is in a duel.", 6571: "The player duels someone else.",
      6572: "You are in a duel.", 18204: "You called the duel off.",
      18205: "The duel was called off.", 18206: "No room for more stakes."}
add_texts(run, ui, kind=1, skip_held=True)
add_texts(run, texts, skip_held=True)
DBCAMPSHOPS
# The VIP window (step "vip"), the week card (step "week card") and the gift-bag hub's texts (step
# "gift bags"). The VIP window: the gift boxes of VIP levels 1 to 3 (two HP potions, 100, 80 or 50
# gold a level), VIP 15 the highest level (global value 10220), the HP potion as the VIP service
# goods (10219: store 3's goods 30001) and the window's texts. The week and month cards (step
# "week card"): the week card (type 1) costs 100 gold and returns 20 a day for 7 days, the month
# card (type 2) 400 gold for 30 days.
$PY - tests/fixtures/layouts/vip_welfare.layout "$RUN" <<'DBVIPCARDS'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
row = LayoutRows(sys.argv[1]).row
run = sys.argv[2]
json.dump([row("vipbenefit", {"ID": lv, "viplv": lv, "box_itemId": [101], "box_itemNum": [2], "box_item_Flags": [0],
                              "original_price": 100 * lv, "discounted_price": 80 * lv, "concession_price": 50 * lv})
           for lv in (1, 2, 3)], open(os.path.join(run, "db_vip_benefit.json"), "w"))
json.dump([row("CardBenefit", {"cardType": 1, "priceUnit": 11, "Price": 100, "returnUnit": 11, "returnQuantity": 20,
                               "returnUnitEveryday": 11, "returnQuantityEveryday": 20, "lastTime": 7}),
           row("CardBenefit", {"cardType": 2, "priceUnit": 11, "Price": 400, "returnUnit": 11, "returnQuantity": 20,
                               "returnUnitEveryday": 11, "returnQuantityEveryday": 20, "lastTime": 30})],
          open(os.path.join(run, "db_card_benefit.json"), "w"))
extend(run, "db_globals.json", [{"Id": 10220, "value": 15}, {"Id": 10219, "u32Vals": [101]}])
# the gift-bag hub's pages and the main view's first-charge and rebate windows (step "gift bags")
ui = {8000: "Day 1", 8001: "Day 2", 8002: "Day 3", 8003: "Recharge {0}", 8004: "{0} to go", 8005: "Recharged {0}", 8008: "Reached", 8009: "{0} dollars",
      8010: "Day", 8011: "Week", 8012: "Month", 8015: "Contents", 8017: "{0} left", 8032: "Not enough gold",
      8033: "Sold out", 8036: "Days", 8040: "Invest {0} {1}", 8041: "{0} dollars", 8042: "Any", 8056: "Recharge",
      8057: "Cards", 8067: "Bought", 8068: "{0} cycles", 8069: "No cycle left", 8071: "{0} left", 8073: "The bag is full.",
      8082: "{0}"}
ui.update({2062: "Buy the V{0} box for {1}?", 822: "Not enough gold", 846: "Bought", 835: "Buy", 8072: "VIP {0}",
      8055: "Top VIP", 16903: "{0} days left", 16904: "{0} left", 16905: "{0} a day", 16928: "Not enough gold. Recharge?",
      16929: "Buy the card?", 16930: "Claim today's return", 16931: "Claimed today", 16926: "{0} a day",
      # the welfare hall's gift code page (step "welfare hall")
      4602: "The gift is yours."})
add_texts(run, ui, kind=1, skip_held=True)
DBVIPCARDS
# The number of rows of a table file.
rows_in() { $PY -c 'import json, sys; print(len(json.load(open(sys.argv[1]))))' "$1"; }
# ---- The front end, guides, maps and shows (steps "quality selector" to "cutscene dialog").
# The character create window: career 4 (the Ranger) is offered (type 1) with two shown
# attributes, its model bundle "Role/create_role_4", and the random names (two of each pool, so
# the first of each is drawn). The teleport list and the world map: two teleports (1 to map 5
# where the hero stands, 2 to Red Fortress), at most 5 favourites (global value 121), the
# slaughter bound (47); the complaint's length (266). The guides: a forced guide when the world
# map opens (trigger 1: window kind 1010, step 101 on its Red Fortress cell) and a weak one when
# the complaint form opens (trigger 2: kind 1104, step 201 on its bug toggle). The auto skill
# window's candidate: the siege ram 8001, learnable with a book (so only once it is learned); the
# buff 6001 learnable with its book 3201, which the skill book tips use.
R1_TABLES=()
$PY tests/fixtures/gen_bundle.py create_role "$RUN/create_role_4.plaf3d" 4
LOOKS+=(--file "Role/create_role_4.plaf3d=$RUN/create_role_4.plaf3d")
$PY - tests/fixtures/layouts/system_tables.layout tests/fixtures/layouts/spawns.layout \
    tests/fixtures/layouts/spells.layout "$RUN" <<'DBFRONTSHOWS'
import json, os, sys
sys.path.insert(0, "scripts")
from layout_rows import LayoutRows
from site_tables import add_texts, extend
system, spawns, spells = (LayoutRows(path).row for path in sys.argv[1:4])
run = sys.argv[4]
create_path = os.path.join(run, "db_create.json")
create = json.load(open(create_path))
for row in create:
    if row["Career"] == 4:
        row.update({"Type": 1, "createCondition": [], "disAttrID": [1, 20], "disAttrValue": [800.0, 50.0], "soundName": ""})
json.dump(create, open(create_path, "w"))
json.dump([system("randomname", {"INT": i + 1, "STRING": name, "INT1": kind})
           for i, (name, kind) in enumerate([("Dee", 1), ("Kai", 1), ("ra", 2), ("mo", 2),
                                             ("Eva", 3), ("Ivy", 3), ("la", 4), ("na", 4)])],
          open(os.path.join(run, "db_random_names.json"), "w"))
json.dump([spawns("MapTransmit", {"Id": 1, "uiPosX": -200.0, "uiPosY": 50.0, "toMapType": 1, "toMapId": 5,
                                  "vocation": [1, 2], "levelReq": [10, 10], "monyeNum": 100}),
           spawns("MapTransmit", {"Id": 2, "uiPosX": 150.0, "uiPosY": -80.0, "toMapType": 5, "toMapId": 6,
                                  "vocation": [1, 2], "levelReq": [20, 20], "monyeNum": 500})],
          open(os.path.join(run, "db_map_transmits.json"), "w"))
json.dump([system("tutorial_trigger", {"id": 1, "tutorialType": 0, "triggerType": 10, "triggerValue": 1010,
                                       "tutorialId": 101, "active": 1}),
           system("tutorial_trigger", {"id": 2, "tutorialType": 1, "triggerType": 10, "triggerValue": 1104,
                                       "tutorialId": 201, "active": 1})],
          open(os.path.join(run, "db_tutorial_triggers.json"), "w"))
json.dump([system("tutorial_proto", {"id": 101, "command": "click|WorldMapForm/world/grid/1001",
                                     "hint": "wupa_Guider|Bottom_Right", "offsetX": 40, "offsetY": 40}),
           system("tutorial_proto", {"id": 201, "command": "click|CustomerServiceForm/Kinds/Bug",
                                     "hint": "zov_WeakGuide|Right_Top", "offsetX": 30, "offsetY": 30})],
          open(os.path.join(run, "db_tutorial_steps.json"), "w"))
json.dump([spells("Spell_Learn", {"spellid": 8001, "costItemId": 2201}), spells("Spell_Learn", {"spellid": 6001, "costItemId": 3201})],
          open(os.path.join(run, "db_spell_learn.json"), "w"))
# the war cry's book (3201, class 13, naming the spell 6001 in its remark: the book is what
# learning 6001 costs) for career 2, from level 20
items = json.load(open(os.path.join(run, "db_items.json")))
potion = next(i for i in items if i["itemTypeID"] == 101)
extend(run, "db_items.json", [dict(potion, itemTypeID=3201, itemClass=13, itemSubClass=0, itemRemark="6001", itemReqLevel=20,
                                   itemReqCareer=1 << 2, itemFlags=dict(potion["itemFlags"], canDiscard=True))])
extend(run, "db_globals.json", [{"Id": 47, "u32Vals": [100, 200, 300]}, {"Id": 121, "value": 5}, {"Id": 266, "value": 200}])
texts = {3000004: "Ranger", 3100104: "Rangers strike from afar.",
         (1 << 32) | 17508: "Thank you, the message was sent.", (1 << 32) | 17509: "Choose what the message is about.",
         (1 << 32) | 13603: "You are on that map.", (1 << 32) | 10079: "Your level is too low to go there.",
         (1 << 32) | 14210: "The favourites are full.", (1 << 32) | 14207: "Needs {0}",
         (1 << 32) | 10409: "Lv {0}", (1 << 32) | 13812: " gold",
         (1 << 32) | 4200: "Fighting power", 400001095: "No spell in this slot.",
         (20 << 32) | 3201: "War cry book", (22 << 32) | 6001: "War cry", (1 << 32) | 5936: "Level", 3000002: "Swordsman",
         (1016 << 32) | 1: "Five", (1016 << 32) | 2: "Red Fortress", (3 << 32) | 6: "Red Fortress",
         (1026 << 32) | 101: "Tap Red Fortress to travel there.",
         (1026 << 32) | 201: "Tell us what the message is about."}
add_texts(run, texts, skip_held=True)
DBFRONTSHOWS
for table in randomname:db_random_names MapTransmit:db_map_transmits tutorial_trigger:db_tutorial_triggers \
             tutorial_proto:db_tutorial_steps Spell_Learn:db_spell_learn; do
    R1_TABLES+=(--table "${table%%:*}:$(rows_in "$RUN/${table#*:}.json")"
                --values "${table%%:*}:$RUN/${table#*:}.json")
done
$PY tests/fixtures/gen_worlddb.py --layout tests/fixtures/layouts/system_tables.layout \
    --layout tests/fixtures/layouts/maps.layout --layout tests/fixtures/layouts/resources.layout \
    --layout tests/fixtures/layouts/spells.layout --layout tests/fixtures/layouts/items.layout \
    --layout tests/fixtures/layouts/item_kinds.layout --layout tests/fixtures/layouts/creatures.layout \
    --layout tests/fixtures/layouts/wings.layout --layout tests/fixtures/layouts/equipment_growth.layout \
    --layout tests/fixtures/layouts/gems.layout --layout tests/fixtures/layouts/attributes.layout \
    --layout tests/fixtures/layouts/quests.layout --layout tests/fixtures/layouts/item_sources.layout \
    --layout tests/fixtures/layouts/pets.layout --layout tests/fixtures/layouts/activity_hall.layout \
    --layout tests/fixtures/layouts/auction_shop.layout \
    --layout tests/fixtures/layouts/vip_welfare.layout \
    --layout tests/fixtures/layouts/npc_functions.layout --layout tests/fixtures/layouts/spawns.layout \
    --layout tests/fixtures/layouts/siege.layout \
    --layout tests/fixtures/layouts/martial_family.layout --layout tests/fixtures/layouts/social_mail.layout \
    --layout tests/fixtures/layouts/dungeons.layout --layout tests/fixtures/layouts/boss_fortress.layout \
    --layout tests/fixtures/layouts/mounts.layout --layout tests/fixtures/layouts/levels.layout \
    --layout tests/fixtures/layouts/tasks.layout db --configure \
    --out "$RUN/worlddb.bin" --expected "$RUN/worlddb.txt" \
    --table "string_text_list:$(rows_in "$RUN/db_texts.json")" --values "string_text_list:$RUN/db_texts.json" \
    --table "TableFormConfig:$(rows_in "$RUN/db_table_forms.json")" --values "TableFormConfig:$RUN/db_table_forms.json" \
    --table "team_target_flag:$(rows_in "$RUN/db_team_goals.json")" --values "team_target_flag:$RUN/db_team_goals.json" \
    --table "GlobalValue:$(rows_in "$RUN/db_globals.json")" --values "GlobalValue:$RUN/db_globals.json" \
    --table "DevTeamIntroduce:$(rows_in "$RUN/db_credits.json")" --values "DevTeamIntroduce:$RUN/db_credits.json" \
    --table "MapInfo:$(rows_in "$RUN/db_maps.json")" --values "MapInfo:$RUN/db_maps.json" \
    --table "SceneInfo:$(rows_in "$RUN/db_scenes.json")" --values "SceneInfo:$RUN/db_scenes.json" \
    --table "MapSpecial:$(rows_in "$RUN/db_map_special.json")" --values "MapSpecial:$RUN/db_map_special.json" \
    --table "ResourceModel:$(rows_in "$RUN/db_models.json")" --values "ResourceModel:$RUN/db_models.json" \
    --table "BundleDir:$(rows_in "$RUN/db_bundle_dirs.json")" --values "BundleDir:$RUN/db_bundle_dirs.json" \
    --table "ItemEquipPrototype:$(rows_in "$RUN/db_equips.json")" --values "ItemEquipPrototype:$RUN/db_equips.json" \
    --table "HeroCreateInfo:$(rows_in "$RUN/db_create.json")" --values "HeroCreateInfo:$RUN/db_create.json" \
    --table "SpellInfo:$(rows_in "$RUN/db_spells.json")" --values "SpellInfo:$RUN/db_spells.json" \
    --table "SpellLevelInfo:$(rows_in "$RUN/db_spell_levels.json")" --values "SpellLevelInfo:$RUN/db_spell_levels.json" \
    --table "SpellLevelEffectInfo:$(rows_in "$RUN/db_spell_effects.json")" --values "SpellLevelEffectInfo:$RUN/db_spell_effects.json" \
    --table "Spell_Cast:$(rows_in "$RUN/db_spell_casts.json")" --values "Spell_Cast:$RUN/db_spell_casts.json" \
    --table "ResourceTexture:$(rows_in "$RUN/db_textures.json")" --values "ResourceTexture:$RUN/db_textures.json" \
    --table "ItemPrototype:$(rows_in "$RUN/db_items.json")" --values "ItemPrototype:$RUN/db_items.json" \
    --table "EquipForge:$(rows_in "$RUN/db_forge.json")" --values "EquipForge:$RUN/db_forge.json" \
    --table "EquipAddition:$(rows_in "$RUN/db_append.json")" --values "EquipAddition:$RUN/db_append.json" \
    --table "ItemWingPrototype:$(rows_in "$RUN/db_wings.json")" --values "ItemWingPrototype:$RUN/db_wings.json" \
    --table "EquipForgeSfx:$(rows_in "$RUN/db_forge_sfx.json")" --values "EquipForgeSfx:$RUN/db_forge_sfx.json" \
    --table "WingSynthesis:$(rows_in "$RUN/db_wing_synthesis.json")" --values "WingSynthesis:$RUN/db_wing_synthesis.json" \
    --table "FluorescenceLuckyAtt:$(rows_in "$RUN/db_gem_lucky.json")" --values "FluorescenceLuckyAtt:$RUN/db_gem_lucky.json" \
    --table "FluorescentGemAtt:$(rows_in "$RUN/db_gem_att.json")" --values "FluorescentGemAtt:$RUN/db_gem_att.json" \
    --table "AttrDisplay:$(rows_in "$RUN/db_attr_display.json")" --values "AttrDisplay:$RUN/db_attr_display.json" \
    --table "QuestPrototype:$(rows_in "$RUN/db_quests.json")" --values "QuestPrototype:$RUN/db_quests.json" \
    --table "QuestDialogue:$(rows_in "$RUN/db_dialogues.json")" --values "QuestDialogue:$RUN/db_dialogues.json" \
    --table "PetPrototype:$(rows_in "$RUN/db_pets.json")" --values "PetPrototype:$RUN/db_pets.json" \
    --table "PetUpgrade:$(rows_in "$RUN/db_pet_levels.json")" --values "PetUpgrade:$RUN/db_pet_levels.json" \
    --table "CharPrototype:$(rows_in "$RUN/db_eidolons.json")" --values "CharPrototype:$RUN/db_eidolons.json" \
    --table "activity_prototype:$(rows_in "$RUN/db_activities.json")" --values "activity_prototype:$RUN/db_activities.json" \
    --table "liveness_gift:$(rows_in "$RUN/db_liveness.json")" --values "liveness_gift:$RUN/db_liveness.json" \
    --table "vipservice:$(rows_in "$RUN/db_vipservices.json")" --values "vipservice:$RUN/db_vipservices.json" \
    --table "shop_prototype:$(rows_in "$RUN/db_shop.json")" --values "shop_prototype:$RUN/db_shop.json" \
    --table "Store_Type_Label:$(rows_in "$RUN/db_store_labels.json")" --values "Store_Type_Label:$RUN/db_store_labels.json" \
    --table "AuctionTab:$(rows_in "$RUN/db_auction_tabs.json")" --values "AuctionTab:$RUN/db_auction_tabs.json" \
    --table "Auction_Goods_Prototype:$(rows_in "$RUN/db_auction_goods.json")" --values "Auction_Goods_Prototype:$RUN/db_auction_goods.json" \
    --table "npc_function:$(rows_in "$RUN/db_npc_functions.json")" --values "npc_function:$RUN/db_npc_functions.json" \
    --table "npc_function_branch:$(rows_in "$RUN/db_npc_branches.json")" --values "npc_function_branch:$RUN/db_npc_branches.json" \
    --table "limitless_transmit:$(rows_in "$RUN/db_transmits.json")" --values "limitless_transmit:$RUN/db_transmits.json" \
    --table "TeleportPoint:$(rows_in "$RUN/db_teleport_points.json")" --values "TeleportPoint:$RUN/db_teleport_points.json" \
    --table "ErtlAttr:$(rows_in "$RUN/db_ertl_attr.json")" --values "ErtlAttr:$RUN/db_ertl_attr.json" \
    --table "ItemAmuletPrototype:$(rows_in "$RUN/db_amulets.json")" --values "ItemAmuletPrototype:$RUN/db_amulets.json" \
    --table "FamilyRankType:$(rows_in "$RUN/db_family_ranks.json")" --values "FamilyRankType:$RUN/db_family_ranks.json" \
    --table "LotteryProps:$(rows_in "$RUN/db_lottery.json")" --values "LotteryProps:$RUN/db_lottery.json" \
    --table "Purchase:$(rows_in "$RUN/db_purchase.json")" --values "Purchase:$RUN/db_purchase.json" \
    --table "GameTime:$(rows_in "$RUN/db_game_time.json")" --values "GameTime:$RUN/db_game_time.json" \
    --table "MazeReward:$(rows_in "$RUN/db_maze_rewards.json")" --values "MazeReward:$RUN/db_maze_rewards.json" \
    --table "RefineTower:$(rows_in "$RUN/db_refine_tower.json")" --values "RefineTower:$RUN/db_refine_tower.json" \
    --table "MazeMapData:$(rows_in "$RUN/db_maze_maps.json")" --values "MazeMapData:$RUN/db_maze_maps.json" \
    --table "MazeTask:$(rows_in "$RUN/db_maze_tasks.json")" --values "MazeTask:$RUN/db_maze_tasks.json" \
    --table "WolfFortressExp:$(rows_in "$RUN/db_wolf_exp.json")" --values "WolfFortressExp:$RUN/db_wolf_exp.json" \
    --table "ElfConfig:$(rows_in "$RUN/db_r2_elves.json")" --values "ElfConfig:$RUN/db_r2_elves.json" \
    --table "DarkravenPrototype:$(rows_in "$RUN/db_r2_eagles.json")" --values "DarkravenPrototype:$RUN/db_r2_eagles.json" \
    --table "MountPrototype:$(rows_in "$RUN/db_r2_mounts.json")" --values "MountPrototype:$RUN/db_r2_mounts.json" \
    --table "EquipRegenerate:$(rows_in "$RUN/db_r2_regenerate.json")" --values "EquipRegenerate:$RUN/db_r2_regenerate.json" \
    --table "GemProcess:$(rows_in "$RUN/db_r2_gem_process.json")" --values "GemProcess:$RUN/db_r2_gem_process.json" \
    --table "InlaidTreasureEquip:$(rows_in "$RUN/db_r2_treasure.json")" --values "InlaidTreasureEquip:$RUN/db_r2_treasure.json" \
    --table "ExcellentEquipSyn:$(rows_in "$RUN/db_r2_excellent_syn.json")" --values "ExcellentEquipSyn:$RUN/db_r2_excellent_syn.json" \
    --table "SyntheticProps:$(rows_in "$RUN/db_r2_synthetic_props.json")" --values "SyntheticProps:$RUN/db_r2_synthetic_props.json" \
    --table "WingForge:$(rows_in "$RUN/db_r2_wing_forge.json")" --values "WingForge:$RUN/db_r2_wing_forge.json" \
    --table "PetEvolution:$(rows_in "$RUN/db_r2_pet_evolution.json")" --values "PetEvolution:$RUN/db_r2_pet_evolution.json" \
    --table "PlayerReborn:$(rows_in "$RUN/db_r2_reborn.json")" --values "PlayerReborn:$RUN/db_r2_reborn.json" \
    --table "GuildWar:$(rows_in "$RUN/db_guild_war.json")" --values "GuildWar:$RUN/db_guild_war.json" \
    --table "UpExample:$(rows_in "$RUN/db_up_example.json")" --values "UpExample:$RUN/db_up_example.json" \
    --table "CastleUpgrade:$(rows_in "$RUN/db_castle_upgrade.json")" --values "CastleUpgrade:$RUN/db_castle_upgrade.json" \
    --table "vipbenefit:$(rows_in "$RUN/db_vip_benefit.json")" --values "vipbenefit:$RUN/db_vip_benefit.json" \
    --table "CardBenefit:$(rows_in "$RUN/db_card_benefit.json")" --values "CardBenefit:$RUN/db_card_benefit.json" \
    "${R1_TABLES[@]}"
$PY tests/fixtures/gen_update_site.py --site "$RUN/site" --package "$RUN/client.apk" --asset "text.bin=$RUN/text.bin" \
    --worlddb "$RUN/worlddb.bin" --file "Gui/gui.plaf3d=$RUN/gui.plaf3d" --file "Scene/xuanjue.plaf3d=$RUN/xuanjue.plaf3d" \
    --file "Scene/map_five.plaf3d=$RUN/map_five.plaf3d" --file "Texture/50.plaf3d=$RUN/minimap_50.plaf3d" \
    --file "Texture/credits_1.plaf3d=$RUN/credits_1.plaf3d" --file "Texture/credits_2.plaf3d=$RUN/credits_2.plaf3d" \
    --file "SFX/sfx_road_glow.plaf3d=$RUN/sfx_road_glow.plaf3d" --file "Role/skeleton.plaf3d=$RUN/skeleton.plaf3d" \
    --file "SFX/sfx_road_arc.plaf3d=$RUN/sfx_road_arc.plaf3d" --file "SFX/sfx_road_forge.plaf3d=$RUN/sfx_road_forge.plaf3d" \
    --file "SFX/sfx_ui_jqcg_001.plaf3d=$RUN/sfx_ui_jqcg_001.plaf3d" \
    --file "SFX/sfx_guaiji01.plaf3d=$RUN/sfx_guaiji01.plaf3d" --file "SFX/ui_login_bg.plaf3d=$RUN/ui_login_bg.plaf3d" \
    "${LOOKS[@]}"

# A key for the hot-fix check, and the sample patch signed with it and announced in
# "pachu_version.html" (version 1, its MD5, its size).
openssl genpkey -algorithm ed25519 -out "$RUN/patch_key.pem" 2>/dev/null
PATCH_KEY=$(openssl pkey -in "$RUN/patch_key.pem" -pubout -outform DER | tail -c 32 | $PY -c 'import sys; print(sys.stdin.buffer.read().hex())')
PATCH_DIR="$RUN/site/qir_hotfix/PACHU_Hotfix_Patch/Android"
cp "$SAMPLE_PATCH" "$PATCH_DIR/hotfix_patch.so"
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
# The game server's scenario: the road's, unless GAME_SCENARIO (and GAME_SWITCH) say another
# (the soak, scripts/soak.sh).
GAME_SCENARIO=${GAME_SCENARIO:-tests/peers/world_road.json}
GAME_SWITCH=${GAME_SWITCH-in_world}
start_peer GS_PORT "$RUN/game_server.out" $PY tests/peers/game_server.py "$GAME_SCENARIO" \
    ${GAME_SWITCH:+--switch "$GAME_SWITCH"} --record "$RUN/game_server.jsonl"
echo "== game server on port $GS_PORT"
# The account service's scenario: the SDK identity u1 / t1, one server at the game server's
# address (also the account's last server) and one character there.
$PY - "$RUN/account_scenario.json" "$GS_PORT" <<'SCENARIO'
import json, sys
server = {"ID": 3, "LogicID": 103, "LogicName": "Loopback", "ExternalIP": "127.0.0.1",
          "ExternalPort": int(sys.argv[2]), "LogicOpenStatus": 0, "IsOnline": True}
json.dump({"sdk": {"u1": "SdkTok-7f3a91"}, "account_id": 42, "session": "Sess-42b7e1", "token": "AcctTok-42c9d4",
           "rule": 0,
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

CLIENT_ARGS=(--data "$RUN/data" --package "$RUN/client.apk" \
    --set "ResUpdateSite=http://127.0.0.1:$PORT" \
    --set PatchFileName=hotfix_patch.so --set "PatchPublicKey=$PATCH_KEY" \
    --set "HttpCaFile=$CA/ca.pem" --set "SdkLoginReply=u1,SdkTok-7f3a91" \
    --set "SdkPurchaseReply=The payment was cancelled.")
# The registration (step "registration"): the password the account service expects of it. The
# customer-service site of the complaint form: the account service's plain-HTTP port.
$PY - "$RUN/account_scenario.json" <<'SCENARIOREGISTER'
import json, sys
scenario = json.load(open(sys.argv[1]))
scenario["register_password"] = "Road5pass"
json.dump(scenario, open(sys.argv[1], "w"))
SCENARIOREGISTER
for _ in $(seq 50); do
    grep -q '^HTTP_PORT ' "$RUN/account_service.out" 2>/dev/null && break
    sleep 0.1
done
CLIENT_ARGS+=(--set "CSWebSite=127.0.0.1:$(sed -n 's/^HTTP_PORT //p' "$RUN/account_service.out")")
# A caller that sources this file for the site and the peers only (SITE_SETUP_ONLY=1, the
# soak) runs the client itself, with $CLIENT and CLIENT_ARGS.
if [ -n "${SITE_SETUP_ONLY:-}" ]; then return 0; fi
# The client, given $LIMIT s of real time (SIGTERM, then SIGKILL 5 s later); its log goes to
# client.log, with the time the client wrote each line (--log-times) in client.times (and the
# account service's records' times in account_service.times: the report counts each step's
# records in its own time), and its window dumps to dumps/.
echo "== running the client (at most $LIMIT s; its log: $RUN/client.log)"
set +e
timeout -k 5 "$LIMIT" "$CLIENT" "${CLIENT_ARGS[@]}" --log-times \
    --ui-script scripts/run.uiscript --dump-dir "$RUN/dumps" "$@" 2>&1 | $PY scripts/main_job_report.py --stamp "$RUN"
CLIENT_RC=${PIPESTATUS[0]}
set -e
$PY scripts/main_job_report.py "$RUN" --script scripts/run.uiscript --client-rc "$CLIENT_RC" \
    --limit "$LIMIT" --started "$STARTED"
