#!/usr/bin/env python3
"""Holds the program's includes against the table of layers (cmake/layers.txt).

check_layers.py COMPILE_COMMANDS.json  preprocesses every translation unit of src/, tests/,
    bench/ and fuzz/ with its own compile command, plus every header and source file that none of
    them reaches, and reads the include tree the preprocessor reports (-H, and -M -MG for a header
    it cannot find). Each include whose folder the includer's row may not use is printed with the
    file that makes it; the exit status is 1 when there is one.
check_layers.py --architecture ARCHITECTURE.md  fails when the document's tables of folders,
    targets and directions differ from the table.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
TABLE = os.path.join(ROOT, "cmake", "layers.txt")
OUTSIDE = ("Qt", "QtWidgets", "dxflib", "polyclipping")
SCANNED = ("src", "tests", "bench", "fuzz")
CXX_FILE = re.compile(r"\.(h|hh|hpp|hxx|h\+\+|inl|ipp|tpp|tcc|c|cc|cpp|cxx|c\+\+)$")


def readTable():
    rows = {}
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            cells = line.split()
            if not cells or cells[0].startswith("#"):
                continue
            rows[cells[0]] = (cells[1], tuple(c for c in cells[2:] if c != "-"))
    return rows


def folderOfName(name, rows):
    """A name of the last column: a folder of src/core or src/gui, or tests/support."""
    for folder in (f"src/core/{name}", f"src/gui/{name}", f"tests/{name}"):
        if folder in rows and (not folder.startswith("tests/") or name == "support"):
            return folder
    return None


def permissions(rows):
    """For each folder: the folders and outside libraries its files may include."""
    for folder, (_, uses) in rows.items():
        for name in uses:
            if name not in OUTSIDE and folderOfName(name, rows) is None:
                sys.exit(f"{TABLE}: {folder} names \"{name}\", which is no folder of the table")
    allowed = {}
    for folder, (_, uses) in rows.items():
        reach, todo = {folder}, [folder]
        while todo:
            for name in rows[todo.pop()][1]:
                used = folderOfName(name, rows)
                if used and used not in reach:
                    reach.add(used)
                    todo.append(used)
        allowed[folder] = reach | {name for name in uses if name in OUTSIDE}
    return allowed


def unitOf(path, rows):
    """The table's folder a file lives in, an outside library, '?' for a file of the tree that no
    row holds, or None for the rest of the system."""
    if path.startswith(ROOT + os.sep):
        relative = os.path.relpath(path, ROOT)
        folders = [f for f in rows if relative.startswith(f + "/")]
        if folders:
            return max(folders, key=len)
        return "?" if relative.split("/")[0] in SCANNED else None
    if "/QtWidgets/" in path or "/QtPrintSupport/" in path:
        return "QtWidgets"
    if re.search(r"/qt6?/", path, re.IGNORECASE) or re.search(r"/Qt[A-Z]\w*/", path):
        return "Qt"
    for library in ("dxflib", "polyclipping"):
        if f"/{library}/" in path:
            return library
    return None


def preprocessCommand(entry, source):
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    if os.path.basename(words[0]) in ("ccache", "sccache"):
        words = words[1:]
    command, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-MT", "-MF", "-MQ"):
            skip = True
        elif word in ("-c", "-MD", "-MMD") or word.startswith("-fsanitize"):
            continue
        elif os.path.realpath(os.path.join(entry["directory"], word)) == entry["file"]:
            command.append(source)
        else:
            command.append(word)
    if not source.endswith((".c", ".cc", ".cpp", ".cxx", ".c++")):
        command[1:1] = ["-x", "c++"]
    return command + ["-M", "-MG", "-H"]


def includeEdges(entry, source, qtFolders):
    """Runs the preprocessor on SOURCE: the (includer, included) pairs it resolved, the names it
    could not find with the files that asked for them, and its error, if any."""
    run = subprocess.run(preprocessCommand(entry, source), cwd=entry["directory"],
                         capture_output=True, text=True)
    edges, stack = [], [source]
    for line in run.stderr.splitlines():
        match = re.match(r"^(\.+) (.+)$", line)
        if not match:
            continue
        depth = len(match.group(1))
        path = os.path.realpath(os.path.join(entry["directory"], match.group(2)))
        del stack[depth:]
        edges.append((stack[depth - 1], path))
        stack.append(path)
    error = None if run.returncode == 0 else run.stderr.strip()
    depends = run.stdout.replace("\\\n", " ").split(":", 1)[-1].split()
    missing = [d for d in depends if not os.path.isabs(d)]
    reached = [source] + [included for _, included in edges]
    for name in missing:
        pattern = re.compile(r'^\s*#\s*include\s*[<"]' + re.escape(name) + r'[>"]', re.M)
        for path in reached:
            if path.startswith(ROOT + os.sep) and pattern.search(readText(path)):
                edges.append((path, missingTarget(name, qtFolders)))
                break
    return edges, error


def readText(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def missingTarget(name, qtFolders):
    """What a header the preprocessor could not find would be: the tree's file of that name, a Qt
    header by Qt's naming, or the name itself."""
    ending = os.sep + os.path.normpath(name)
    for path in treeFiles():
        if path.endswith(ending):
            return path
    if re.match(r"^Q[A-Z]\w*$", name):
        for folder in qtFolders:
            if os.path.isfile(os.path.join(folder, name)):
                return os.path.join(folder, name)
        return "/qt6/" + name
    return name


def treeFiles():
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
            dirs[:] = [d for d in dirs if not d.startswith(".")]
            for name in files:
                if CXX_FILE.search(name):
                    yield os.path.realpath(os.path.join(folder, name))


def nearestEntry(path, entries):
    """The compile command of the translation unit nearest PATH in the tree, for a file that no
    target compiles."""
    folder = os.path.dirname(path)
    while folder.startswith(ROOT):
        for entry in entries:
            if os.path.dirname(entry["file"]) == folder:
                return entry
        folder = os.path.dirname(folder)
    return entries[0]


def checkIncludes(compileCommands):
    rows = readTable()
    allowed = permissions(rows)
    qtFolders = set()
    with open(compileCommands, encoding="utf-8") as f:
        entries = []
        for entry in json.load(f):
            entry["file"] = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
            if unitOf(entry["file"], rows) is not None:
                entries.append(entry)
            # Where a Qt header that a target cannot find lives, to name its module.
            qtFolders.update(re.findall(r"-isystem\s+(\S*/qt6/Qt\w+)", entry.get("command", "")))
    problems, edges, seen = set(), set(), set()

    def run(jobs):
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 4) as pool:
            for (entry, source), (found, error) in zip(jobs, pool.map(
                    lambda job: includeEdges(*job, qtFolders), jobs)):
                seen.add(source)
                seen.update(included for _, included in found)
                edges.update(found)
                if error:
                    problems.add(f"{os.path.relpath(source, ROOT)}: does not preprocess:\n{error}")

    run([(entry, entry["file"]) for entry in entries])
    orphans = [path for path in treeFiles() if path not in seen]
    run([(nearestEntry(path, entries), path) for path in orphans])

    for includer, included in edges:
        unit, used = unitOf(includer, rows), unitOf(included, rows)
        if unit is None or unit in OUTSIDE or used is None:
            continue
        name = os.path.relpath(includer, ROOT)
        if unit == "?":
            problems.add(f"{name}: its folder has no row in cmake/layers.txt")
        elif used == "?" or used not in allowed[unit]:
            if included.startswith(ROOT):
                shown = os.path.relpath(included, ROOT)
            else:
                shown = f"<{os.path.basename(included)}> ({used})"
            problems.add(f"{name} includes {shown}, which {unit} may not use")
    for problem in sorted(problems):
        print(f"layering: {problem}")
    return 1 if problems else 0


def checkArchitecture(document):
    rows = readTable()
    expected = {folder: (target, frozenset(uses)) for folder, (target, uses) in rows.items()}
    written = {}
    with open(document, encoding="utf-8") as f:
        for line in f:
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) < 3 or not re.fullmatch(r"`[^`]+`", cells[0]):
                continue
            folder = cells[0].strip("`")
            if folder not in rows and "/" not in folder:
                continue
            uses = frozenset(re.findall(r"`([^`]+)`", cells[2]))
            written[folder] = (cells[1].strip("`"), uses)
    status = 0
    for folder in sorted(set(expected) | set(written)):
        if expected.get(folder) != written.get(folder):
            print(f"{document}: the row of {folder} differs from cmake/layers.txt: "
                  f"written {describe(written.get(folder))}, the table has "
                  f"{describe(expected.get(folder))}")
            status = 1
    return status


def describe(row):
    if row is None:
        return "no row"
    return f"{row[0]} using {' '.join(sorted(row[1])) or 'nothing'}"


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--architecture":
        sys.exit(checkArchitecture(sys.argv[2]))
    if len(sys.argv) == 2:
        sys.exit(checkIncludes(sys.argv[1]))
    sys.exit(__doc__)
