#!/usr/bin/python3
"""Packs the UI's built-in resources (the JSON files below this folder) into a built-in
archive: a zip with "manifest.json" listing each by its path after "BuiltIn/". A file
"<name>.json" is a template; "<name>.<kind>.json" is an asset of that kind (video, text,
texture, audio, material, atlas) named "<name>". A file "<name>.alias.json" holding
{"template": "<other>"} names the template "<other>" of the same folder a second time. Inside a
template, a node holding "carry": "<other>" is the whole tree of the template "<other>" of the
same folder, its root taking the node's own keys ("name", "active", "position" ...): the
carrying template holds it as its own subtree, and "<other>" stays a template of its own.

usage: pack_builtin.py OUTPUT.plaf3d SOURCE_DIR
"""
import json
import os
import sys
import zipfile

KINDS = ("video", "texture", "audio", "material", "atlas", "text")


def rebase(value, prefix):
    """A field value with its references (relative to the carried root) made relative to the
    carrying root, where the carried root sits at `prefix`."""
    if isinstance(value, list):
        return [rebase(v, prefix) for v in value]
    if not isinstance(value, dict):
        return value
    value = {k: rebase(v, prefix) for k, v in value.items()}
    if isinstance(value.get("ref"), str):
        value["ref"] = "/".join(p for p in (prefix, value["ref"]) if p)
    return value


def carried_tree(tree, prefix):
    """The carried tree with every reference in its components made relative to the carrier."""
    tree = dict(tree)
    if "components" in tree:
        tree["components"] = [dict(c, fields=rebase(c["fields"], prefix)) if "fields" in c else c
                              for c in tree["components"]]
    if "children" in tree:
        tree["children"] = [carried_tree(c, prefix) for c in tree["children"]]
    return tree


def carry(tree, folder, seen, path=""):
    """The tree with every "carry" node replaced by the carried template's tree; `path` is the
    node's place below the root of the template being packed ("" for the root)."""
    if not isinstance(tree, dict):
        return tree
    if "carry" in tree:
        name = tree["carry"]
        if name in seen:
            raise SystemExit("pack_builtin: template %s carries itself" % name)
        with open(os.path.join(folder, name + ".json"), encoding="utf-8") as f:
            carried = carried_tree(carry(json.load(f), folder, seen + (name,)), path)
        tree = dict(carried, **{k: v for k, v in tree.items() if k != "carry"})
    if "children" in tree:
        children = []
        for child in tree["children"]:
            place = "/".join(p for p in (path, child.get("name", "")) if p)
            children.append(carry(child, folder, seen, place))
        tree = dict(tree, children=children)
    return tree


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
            if kind == "template":
                tree = carry(tree, folder, (os.path.basename(asset),))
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
