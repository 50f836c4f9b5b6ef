#!/usr/bin/python3
"""Writes zip fixtures for the download tests with Python's zipfile module (no client code).

  DownLoadZipGen.py OUT SPEC     SPEC: JSON text or @file

SPEC is a list of entries, written in order:
  {"name": "a/b.txt", "text": "..."}     a deflated entry holding the UTF-8 text
  {"name": "a/", "folder": true}         a folder entry
  {"name": "inner.zip", "zip": [...]}    an entry holding a zip archive made from the nested list
Entry names are written exactly as given (also names such as "../../y").
"""

import io
import json
import sys
import zipfile


def archive(entries):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for e in entries:
            info = zipfile.ZipInfo(e["name"], date_time=(2021, 1, 2, 3, 4, 6))
            if e.get("folder"):
                info.compress_type = zipfile.ZIP_STORED
                z.writestr(info, b"")
            elif "zip" in e:
                info.compress_type = zipfile.ZIP_STORED
                z.writestr(info, archive(e["zip"]))
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                z.writestr(info, e.get("text", "").encode("utf-8"))
    return out.getvalue()


def main(argv):
    out, spec = argv[0], argv[1]
    if spec.startswith("@"):
        spec = open(spec[1:], encoding="utf-8").read()
    with open(out, "wb") as f:
        f.write(archive(json.loads(spec)))


if __name__ == "__main__":
    main(sys.argv[1:])
