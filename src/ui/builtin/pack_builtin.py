#!/usr/bin/python3
"""Packs the UI's built-in templates (the JSON files below this folder) into a built-in
archive: a zip with "manifest.json" listing each template by its path after "BuiltIn/".

usage: pack_builtin.py OUTPUT.plaf3d SOURCE_DIR
"""
import json
import os
import sys
import zipfile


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
            with open(path, encoding="utf-8") as f:
                tree = json.load(f)  # fails the build on a malformed source
            entry = "assets/" + asset + ".json"
            assets.append({"name": asset, "kind": "template", "entry": entry})
            entries.append((entry, json.dumps(tree)))
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("manifest.json", json.dumps({"format": 1, "assets": assets}))
        for entry, text in entries:
            z.writestr(entry, text)


if __name__ == "__main__":
    main()
