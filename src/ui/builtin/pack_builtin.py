#!/usr/bin/python3
"""Packs the UI's built-in resources (the JSON files below this folder) into a built-in
archive: a zip with "manifest.json" listing each by its path after "BuiltIn/". A file
"<name>.json" is a template; "<name>.<kind>.json" is an asset of that kind (video, text,
texture, audio, material, atlas) named "<name>". A file "<name>.alias.json" holding
{"template": "<other>"} names the template "<other>" of the same folder a second time.

usage: pack_builtin.py OUTPUT.plaf3d SOURCE_DIR
"""
import json
import os
import sys
import zipfile

KINDS = ("video", "texture", "audio", "material", "atlas", "text")


def main():
    out, source = sys.argv[1], sys.argv[2]
    assets = []
    entries = []
    for folder, _, files in sorted(os.walk(source)):
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            path = os.path.join(folder, name)
            asset = os.path.relpath(path, source)[: -len(".json")].replace(os.sep, "/")
            kind = "template"
            stem, dot, suffix = asset.rpartition(".")
            if dot and suffix in KINDS:
                asset, kind = stem, suffix
            with open(path, encoding="utf-8") as f:
                tree = json.load(f)  # fails the build on a malformed source
            if suffix == "alias" and dot:
                folder_name = stem.rpartition("/")[0]
                target = (folder_name + "/" if folder_name else "") + tree["template"]
                assets.append({"name": stem, "kind": "template", "entry": "assets/" + target + ".json"})
                continue
            entry = "assets/" + asset + ".json"
            assets.append({"name": asset, "kind": kind, "entry": entry})
            entries.append((entry, json.dumps(tree)))
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("manifest.json", json.dumps({"format": 1, "assets": assets}))
        for entry, text in entries:
            z.writestr(entry, text)


if __name__ == "__main__":
    main()
