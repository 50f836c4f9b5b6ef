#!/usr/bin/python3
"""Every file and folder the maintainer notes name exists in the tree, so that a move or a rename
that leaves a note behind fails, and no note names a file outside the project. The notes are
docs/*.md and every README.md of the tree (the top one, bench/README.md, the folder notes
src/**/README.md); a named path counts when it exists relative to the repository, to src/ or to
the note's own folder, or ends a path of the tree (`rows/RowIO.h` in docs/data.md); a bare file
name (`HandlerRecords.cpp`) counts when a file of that name exists anywhere in the tree.

What counts as a named path, in the prose of a note:
  - a word in backticks, or a plain word, that has a slash or ends in an extension of the files
    the tree holds (.h, .cpp, .py, .md, .json, ...): `net/GameSession.h`, tests/handlers/,
    docs/protocol.md, `world/ControllerClasses` (a class's files, without the extension);
  - a plain word with a slash and no such extension only when its first folder exists (so that
    "and/or" is no path);
  - in a code block, only the words that start with a folder of the repository.
What does not: placeholders and patterns (`<Family>RowsTest.cpp`, `GameSession*.cpp`,
`dump-NN.txt`), benchmark names with their argument (`BM_Load/8`), names in double quotes
(templates, bundles and files of a run: "SFX/<name>", "GameSetting.ini"), addresses, absolute
paths (below), files of other kinds (`worlddb.bin`, `client.log`), and what the build and the
main job make (below a build folder: build/, build-asan/ or any other build*/ that .gitignore
leaves out; a run's dumps/; `compile_commands.json`).

An absolute path, anywhere in a note (prose, backticks, quotes, code blocks), names what only one
machine has, so it fails unless it lies in the system's own folders, where the operating system
and its Debian packages keep their files (the set-up's among them: /usr/bin/python3,
/usr/include/lz4.h, /etc/ssl/certs, /proc/self/exe, /dev/null), or is marked as an example: it
holds a placeholder (`/tmp/<folder>`), or "e.g." or "for example" stands before it on its line.
A path inside an address (https://host/a/b) or after a placeholder (`<temp>/x`) is not absolute.

  test_notes_paths.py [ROOT]   (default: this repository)
"""

import os
import re
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The extensions of the files the tree holds; a name with another extension is a file of a run or
# of a build (worlddb.bin, client.log, ui_builtin.plaf3d) and is not looked for.
KNOWN_EXTENSIONS = {"h", "hpp", "cpp", "c", "py", "md", "json", "txt", "sh", "layout", "uiscript",
                    "targets", "cmake"}
# The top folders of the repository: in a code block only words starting with one of them count.
TOP_FOLDERS = ("src/", "tests/", "docs/", "scripts/", "tools/", "bench/", "samples/", "./")
# What the build and the main job make, which a fresh tree does not hold: the build folders
# (.gitignore's /build*/), a run's dumps/, and CMake's compile_commands.json.
MADE_ROOT = re.compile(r"(build[\w-]*|dumps)/")
MADE_FILES = {"compile_commands.json"}
# An absolute path: a slash (or "~/") that starts a word, followed by a name. Not one inside a
# word, an address or a relative path ("a/b", "https://h/a", "./data", "../x"), nor one that
# follows a placeholder or an expansion ("<temp>/x", "${DIR}/x", "$(pwd)/x").
ABSOLUTE = re.compile(r"(?<![\w:/.~>}\])$-])~?/[A-Za-z_][^\s`'\"(),;|]*")
# The system's own folders, where the operating system and its packages keep their files.
SYSTEM_ROOTS = ("/usr/", "/etc/", "/proc/", "/dev/", "/sys/")
# What marks a path as an example: a placeholder in it, or one of the words before it on its line.
EXAMPLE_PLACEHOLDER = re.compile(r"[<>*{}$]|\.\.\.|…")
EXAMPLE_MARKS = ("e.g.", "for example")
# A Google Benchmark name with its argument (`BM_Load/8`), which is no path.
BENCHMARK_NAME = re.compile(r"BM_\w+/")
# A placeholder or a pattern in a word.
PLACEHOLDER = re.compile(r"[<>*{}$|=…\[\]]|\.\.\.|://|::|\bNN\b|^[/~-]")
SKIPPED_DIRS = {".git", "__pycache__"}


def skipped(folder):
    """Whether the walks leave a folder of the tree out: git's, Python's caches, a build folder."""
    return folder in SKIPPED_DIRS or bool(MADE_ROOT.fullmatch(folder + "/"))


def notes(root):
    """The notes of the tree, as paths relative to `root`: README.md, docs/*.md, then every other
    README.md of the tree (bench/, src/**/)."""
    found = ["README.md"] if os.path.isfile(os.path.join(root, "README.md")) else []
    docs = os.path.join(root, "docs")
    if os.path.isdir(docs):
        found += sorted("docs/" + n for n in os.listdir(docs) if n.endswith(".md"))
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not skipped(d))
        note = os.path.relpath(os.path.join(folder, "README.md"), root)
        if "README.md" in files and note not in found:
            found.append(note)
    return found


def clean(word):
    """A word without the punctuation around it."""
    word = word.strip("\"'`()[],;:!?")
    while word.endswith("."):
        word = word[:-1]
    return word.strip("\"'`()[],;:!?")


def expand(word):
    """`Name.h/.cpp` names two files; any other word one path."""
    pair = re.fullmatch(r"(.+)\.(\w+)/\.(\w+)", word)
    if pair:
        return [pair.group(1) + "." + pair.group(2), pair.group(1) + "." + pair.group(3)]
    return [word]


def extension(path):
    last = path.rstrip("/").rsplit("/", 1)[-1]
    return last.rsplit(".", 1)[1] if "." in last[1:] else ""


def candidate(word):
    """The path a word names, or None."""
    if not word or PLACEHOLDER.search(word) or word in MADE_FILES or BENCHMARK_NAME.match(word):
        return None
    if word.startswith("./"):
        word = word[2:]
    if not word or MADE_ROOT.match(word):
        return None
    ext = extension(word)
    if ext:
        return word if ext in KNOWN_EXTENSIONS else None
    if "/" in word.strip("/") or word.endswith("/"):
        return word if re.fullmatch(r"[\w./-]+", word) else None
    return None


def code_blocks(lines):
    """For each line, whether it is in a code block (fenced, or indented four spaces after a
    blank line or another code line)."""
    inside, fenced, previous_blank, previous_code = [], False, True, False
    for line in lines:
        if line.lstrip().startswith("```"):
            fenced = not fenced
            inside.append(True)
            previous_code = False
            continue
        code = fenced or (line.startswith("    ") and line.strip() != "" and (previous_blank or previous_code)
                          and not re.match(r"\s*(- |\d+\. )", line))
        inside.append(code)
        previous_blank, previous_code = line.strip() == "", code
    return inside


def named_paths(text):
    """(line number, path, plain) of every path a note's text names; `plain`: a word outside
    backticks, which names a path only when its first folder exists (or it has an extension)."""
    lines = text.split("\n")
    out = []
    for number, (line, code) in enumerate(zip(lines, code_blocks(lines)), 1):
        if line.lstrip().startswith("```"):
            continue
        if code:
            for word in re.split(r"[\s\"'=]+", line):
                word = clean(word)
                if word.startswith(TOP_FOLDERS):
                    out += [(number, p, False) for w in expand(word) if (p := candidate(w))]
            continue
        for span in re.findall(r"`([^`]+)`", line):
            if re.fullmatch(r'\s*"[^"]*"\s*', span):
                continue  # a quoted name: `"net/X.h"`
            for word in re.split(r"[\s,]+", span):
                out += [(number, p, False) for w in expand(clean(word)) if (p := candidate(w))]
        prose = re.sub(r"`[^`]*`", " ", line)
        prose = re.sub(r"\"[^\"]*\"", " ", prose)
        for word in prose.split():
            out += [(number, p, True) for w in expand(clean(word)) if (p := candidate(w))]
    return out


def outside_paths(text):
    """(line number, path) of every absolute path of a note's text that lies outside the system's
    folders and is not marked as an example."""
    out = []
    for number, line in enumerate(text.split("\n"), 1):
        for match in ABSOLUTE.finditer(line):
            path = clean(match.group(0))
            before = line[:match.start()].lower()
            example = EXAMPLE_PLACEHOLDER.search(path) or any(mark in before for mark in EXAMPLE_MARKS)
            if not path.startswith(SYSTEM_ROOTS) and not example:
                out.append((number, path))
    return out


class Tree:
    """The files and folders of a tree, for the look-ups."""

    def __init__(self, root):
        self.paths, self.names, self.stems = set(), set(), set()
        for folder, dirs, files in os.walk(root):
            dirs[:] = sorted(d for d in dirs if not skipped(d))
            rel = os.path.relpath(folder, root)
            rel = "" if rel == "." else rel + "/"
            for d in dirs:
                self.paths.add(rel + d + "/")
            for f in files:
                self.paths.add(rel + f)
                self.names.add(f)
                if "." in f:
                    self.stems.add(rel + f.rsplit(".", 1)[0])

    def exists(self, path, note, plain=False):
        """Whether `path`, named in `note`, is in the tree (`plain`: see `named_paths`)."""
        if "/" not in path:
            return path in self.names
        folder = path.endswith("/")
        bases = ["", "src/", os.path.dirname(note) + "/" if os.path.dirname(note) else ""]
        first = path.split("/", 1)[0] + "/"
        if plain and not extension(path) and not any(base + first in self.paths for base in bases):
            return True  # a plain word whose first part is no folder of ours: not a path
        wanted = [path] if folder else [path, path + "/"]
        for base in bases:
            for w in wanted:
                if base + w in self.paths or (not folder and base + w in self.stems):
                    return True
        # The end of a path of the tree (a note's path relative to a folder it speaks of).
        tail = "/" + path
        ends = self.paths if folder else self.paths | self.stems
        return any(p.endswith(tail) or p.endswith(tail + "/") for p in ends)


def missing(root):
    """(note, line, path) of every named path that the tree under `root` lacks."""
    tree = Tree(root)
    out = []
    for note in notes(root):
        with open(os.path.join(root, note), encoding="utf-8") as f:
            text = f.read()
        for line, path, plain in named_paths(text):
            if not tree.exists(path, note, plain):
                out.append((note, line, path))
    return out


def outside(root):
    """(note, line, path) of every absolute path of the notes under `root` that names a file
    outside the project and the system's folders (outside_paths)."""
    out = []
    for note in notes(root):
        with open(os.path.join(root, note), encoding="utf-8") as f:
            out += [(note, line, path) for line, path in outside_paths(f.read())]
    return out


class NamedPaths(unittest.TestCase):
    def test_what_counts_as_a_path(self):
        cases = [
            ("`net/GameSession.h` and `GameSession*.cpp`", ["net/GameSession.h"]),
            ("in tests/handlers/ (docs/protocol.md).", ["tests/handlers/", "docs/protocol.md"]),
            ("`world/ControllerClasses`, `HandlerRecords.cpp`", ["world/ControllerClasses", "HandlerRecords.cpp"]),
            ("`src/handlers/<Family>Handlers.h/.cpp`, `tests/data/<Family>RowsTest.cpp`", []),
            ("`BinaryHelper.h/.cpp`", ["BinaryHelper.h", "BinaryHelper.cpp"]),
            ('the bundle "SFX/<name>", "Role/skeleton" and "GameSetting.ini"', []),
            ("`worlddb.bin`, `client.log`, `builtin/ui_builtin.plaf3d`", []),
            ("`build/run/`, `dumps/dump-NN.txt`, `compile_commands.json`, https://example.com/a.md", []),
            ("`u8`/`u64`, and/or, Hash|Sort, `DBMgr::Instance().tblX`, `\"net/X.h\"`", ["and/or"]),
            ("    ninja -C build net_tests\n    scripts/tu_cost.py --build build\n", ["scripts/tu_cost.py"]),
            ("`BM_ReceivePath/N` of bench/net_receive.cpp, `build-measure/.ninja_log`", ["bench/net_receive.cpp"]),
            ("```cpp\n// src/data/rows/MapRows.h\n#include \"data/CTableCache.h\"\n```", ["src/data/rows/MapRows.h"]),
        ]
        for text, paths in cases:
            with self.subTest(text=text):
                self.assertEqual([p for _, p, _ in named_paths(text)], paths)

    def test_a_moved_or_renamed_file_is_found_missing(self):
        note = ("The table is in `data/Table.h` (its tests in tests/data/TableTest.cpp), the note\n"
                "beside it in docs/data.md; `rows/Row.h` and Row.cpp hold its row, and/or more.\n")
        with tempfile.TemporaryDirectory() as root:
            for path in ("src/data/Table.h", "src/data/rows/Row.h", "src/data/rows/Row.cpp",
                         "tests/data/TableTest.cpp", "docs/data.md"):
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(note if path == "docs/data.md" else "")
            with open(os.path.join(root, "README.md"), "w", encoding="utf-8") as f:
                f.write(note)
            self.assertEqual(missing(root), [])
            # A rename, and a move into another folder.
            os.rename(os.path.join(root, "src/data/rows/Row.cpp"), os.path.join(root, "src/data/rows/Rows.cpp"))
            os.makedirs(os.path.join(root, "tests/data/old"))
            os.rename(os.path.join(root, "tests/data/TableTest.cpp"),
                      os.path.join(root, "tests/data/old/TableTest.cpp"))
            lost = [(1, "tests/data/TableTest.cpp"), (2, "Row.cpp")]
            self.assertEqual(missing(root), [(note, line, path) for note in ("README.md", "docs/data.md")
                                             for line, path in lost])

    def test_an_absolute_path_outside_the_system_folders_fails_unless_an_example(self):
        cases = [
            ("built by `CCACHE_DISABLE=1 /usr/bin/time -v /work/devbuild.sh <tree>`", ["/work/devbuild.sh"]),
            ("through the lock: `/work/bin/lbuild cmake --build build`, or ~/bin/lbuild", ["/work/bin/lbuild", "~/bin/lbuild"]),
            ("    cmake -S . -B /tmp/m\n    awk '{}' /tmp/m/.ninja_log\n", ["/tmp/m", "/tmp/m/.ninja_log"]),
            ('the default "/opt/game/libModra.so"; /home/me/notes.txt.', ["/opt/game/libModra.so", "/home/me/notes.txt"]),
            ("run with `/usr/bin/python3`; `/usr/include/lz4.h`, /etc/ssl/certs, /proc/self/exe, /dev/null", []),
            ("a scratch folder, e.g. `/tmp/m`; for example /work/x.sh; `/tmp/<folder>`", []),
            ("https://example.com/a/b, src/net/X.h, ./data, ../x, <temp>/mmo, ${DIR}/x, $(pwd)/y, a/b", []),
            ("ceil(count / 8), `Name.h/.cpp`, `/`, `/\\.gch$/`", []),
        ]
        for text, paths in cases:
            with self.subTest(text=text):
                self.assertEqual([p for _, p in outside_paths(text)], paths)

    def test_every_note_is_read_and_a_path_outside_the_project_is_found(self):
        with tempfile.TemporaryDirectory() as root:
            for path, text in (("README.md", "See bench/README.md.\n"), ("docs/x.md", "Nothing outside.\n"),
                               ("bench/README.md", "Build through `/work/bin/lbuild`.\n"),
                               ("tools/dbdump/README.md", "Run `/usr/bin/python3`.\n"),
                               ("build-measure/README.md", "Made by the build: /work/x.\n")):
                os.makedirs(os.path.dirname(os.path.join(root, path)) or root, exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            self.assertEqual(notes(root), ["README.md", "docs/x.md", "bench/README.md", "tools/dbdump/README.md"])
            self.assertEqual(outside(root), [("bench/README.md", 1, "/work/bin/lbuild")])
            self.assertEqual(missing(root), [])

    def test_no_note_names_a_path_outside_the_project(self):
        found = outside(ROOT)
        self.assertEqual(found, [], "absolute paths outside the project in the notes:\n" +
                         "\n".join("%s:%d: %s" % entry for entry in found))

    def test_every_path_the_notes_name_exists(self):
        self.assertGreater(len(notes(ROOT)), 3, "no notes found under " + ROOT)
        lost = missing(ROOT)
        self.assertEqual(lost, [], "named in the notes, missing in the tree:\n" +
                         "\n".join("%s:%d: %s" % entry for entry in lost))


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        ROOT = os.path.abspath(sys.argv.pop(1))
    unittest.main()
