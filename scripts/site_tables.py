"""Helpers of the main job's site blocks (scripts/run_site.sh): a table file of the run folder
extended with rows, and texts added unless an earlier block set them."""

import json
import os


def extend(run, name, rows):
    """Appends the rows to the table file `name` of the run folder (made when missing)."""
    path = os.path.join(run, name)
    held = json.load(open(path)) if os.path.exists(path) else []
    json.dump(held + rows, open(path, "w"))


def add_texts(run, texts, ui=None):
    """Adds texts by their full id and UI texts (text type 1) by number, the same in every
    language; a text an earlier block set keeps its wording."""
    rows = dict(texts)
    rows.update({(1 << 32) | i: t for i, t in (ui or {}).items()})
    held = {row["stringID"] for row in json.load(open(os.path.join(run, "db_texts.json")))}
    extend(run, "db_texts.json", [{"stringID": k, "stringEN": t, "stringCN": t, "stringVN": t}
                                  for k, t in sorted(rows.items()) if k not in held])
