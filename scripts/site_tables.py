"""Helpers of the main job's site blocks (scripts/run_site.sh): a table file of the run folder
extended with rows, and the client's texts added to its text table db_texts.json."""

import json
import os


def rows_of(run, name):
    """The rows of the table file `name` of the run folder (none when it is missing)."""
    path = os.path.join(run, name)
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return json.load(f)


def extend(run, name, rows):
    """Appends the rows to the table file `name` of the run folder (made when missing)."""
    held = rows_of(run, name)
    with open(os.path.join(run, name), "w") as f:
        json.dump(held + rows, f)


def add_texts(run, texts, kind=0, skip_held=False):
    """Adds texts, the same in every language, in the order of their ids: `texts` maps a number
    to its text, whose id is (kind << 32) | number (kind 0: the number is the full id; kind 1:
    a UI text). With skip_held a text an earlier block set keeps its wording; without it an id
    set twice is written twice, which the client's text table refuses to load."""
    held = {row["stringID"] for row in rows_of(run, "db_texts.json")} if skip_held else set()
    ids = sorted(((kind << 32) | i, t) for i, t in dict(texts).items())
    extend(run, "db_texts.json", [{"stringID": k, "stringEN": t, "stringCN": t, "stringVN": t}
                                  for k, t in ids if k not in held])
