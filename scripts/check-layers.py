#!/usr/bin/env python3
"""Checks the include structure of the game's sources.

The game is built in layers, bottom up: base, rules, services, app, widgets, games,
menus, window.
Each finding is one line:
  - an upward include: a file includes one of a higher layer, whether or not that
    closes a cycle among folders;
  - a parent include: a path with "..", which would reach past the include folders
    the build gives a layer;
  - a foreign header: a Qt module or a service library (SQLite, SDL, pugixml,
    libsndfile) that the file's layer does not link;
  - a folder in no layer;
  - a cycle among folders, or among the files of one folder (a file and its .cpp
    count as one): where a layer or a class will not come apart next.

Exit 0 with a one-line summary when there is nothing to report, 1 with the findings,
2 when the arguments are wrong.
"""

import argparse
import os
import re
import sys
from collections import defaultdict, deque

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".cpp")
ROOT = "."


class Layer:
    def __init__(self, name, folders, qt_modules, service_libraries):
        self.name = name
        self.folders = folders  # folders of the source tree; ROOT for the files at its top
        self.qt_modules = qt_modules  # what the layer's library links, with those beneath
        self.service_libraries = service_libraries


# Bottom up. A file belongs to the layer of the longest folder that holds it.
LAYERS = [
    Layer("base", ("util/console", "util/time"), ("QtCore",), False),
    Layer("rules", ("rules",), ("QtCore",), False),
    Layer("services", ("util", "net", "services", "resources"), ("QtCore", "QtGui"), True),
    Layer("app", ("app",), ("QtCore",), True),
    Layer("widgets", ("layout/items", "layout/gui"), ("QtCore", "QtGui", "QtWidgets"), True),
    Layer("games", ("layout",), ("QtCore", "QtGui", "QtWidgets", "QtSvg"), True),
    Layer("menus", ("layout/menu",), ("QtCore", "QtGui", "QtWidgets", "QtSvg"), True),
    Layer("window", (ROOT,), ("QtCore", "QtGui", "QtWidgets", "QtSvg", "QtNetwork"), True),
]

# Headers of the libraries only the services layer and those above it link.
SERVICE_HEADERS = [
    (re.compile(r"^sqlite3"), "SQLite"),
    (re.compile(r"^SDL(2/|_|\.h$)"), "SDL"),
    (re.compile(r"^(pugixml|pugiconfig)\.hpp$"), "pugixml"),
    (re.compile(r"^sndfile\.hh?$"), "libsndfile"),
]
QT_MODULE_PATH = re.compile(r"^(Qt[A-Za-z0-9]+)/")
QT_CLASS_HEADER = re.compile(r"^Q[A-Za-z0-9_]*$")
QT_LOWER_HEADER = re.compile(r"^q[a-z0-9_]*\.h$")


def folder_of(rel_path):
    folder = os.path.dirname(rel_path)
    return folder if folder else ROOT


def unit_of(rel_path):
    """A class's header and its .cpp are one unit."""
    return os.path.splitext(rel_path)[0]


def in_folder(folder, prefix):
    if prefix == ROOT:
        return folder == ROOT
    return folder == prefix or folder.startswith(prefix + "/")


def layer_of(folder):
    """(index, layer) of the longest declared folder holding folder, or None."""
    best, best_length = None, -1
    for index, layer in enumerate(LAYERS):
        for prefix in layer.folders:
            if in_folder(folder, prefix) and len(prefix) > best_length:
                best, best_length = (index, layer), len(prefix)
    return best


class Include:
    def __init__(self, source, line, delimiter, header):
        self.source = source  # path relative to the root
        self.line = line
        self.written = f'"{header}"' if delimiter == '"' else f"<{header}>"

    def where(self):
        return f"{self.source}:{self.line} includes {self.written}"


def scan(root):
    """Yields (path relative to root, [(line, delimiter, header)])."""
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
        for name in sorted(filenames):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            found = []
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, text in enumerate(f, 1):
                    m = INCLUDE.match(text)
                    if m:
                        found.append((number, m.group(1), m.group(2).strip()))
            yield rel, found


def resolve(root, source, header):
    """The included file's path relative to the root, as the compiler would find it:
    beside the including file first, then from the root. None when it is not in the
    tree (a generated or an outside header)."""
    for base in (os.path.dirname(source), ""):
        candidate = os.path.normpath(os.path.join(base, header)).replace(os.sep, "/")
        if candidate.startswith("../") or candidate == "..":
            continue
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def qt_module(header, qt_root):
    """The Qt module a header belongs to, or None when it is no Qt header."""
    module = QT_MODULE_PATH.match(header)
    if module:
        return module.group(1)
    if QT_CLASS_HEADER.match(header) or QT_LOWER_HEADER.match(header):
        for name in sorted(os.listdir(qt_root)):
            if os.path.isfile(os.path.join(qt_root, name, header)):
                return name
    return None


def foreign_header(header, layer, qt_root):
    """Why a header may not be used in the layer, or None if it may."""
    for pattern, library in SERVICE_HEADERS:
        if pattern.search(header):
            return None if layer.service_libraries else f"{library}'s"
    module = qt_module(header, qt_root)
    if module and module not in layer.qt_modules:
        return f"from {module}"
    return None


def allowed(layer):
    what = " ".join(layer.qt_modules)
    return what if layer.service_libraries else what + " and no service library"


def find_cycles(edges):
    """Cycles in a graph: for every edge that lies on a cycle, the shortest cycle
    through it, each cycle once. Every edge that needs breaking is named, without
    listing the many longer cycles the same edges make."""
    # Tarjan's strongly connected components, iteratively.
    index, low, on_stack, stack, component = {}, {}, set(), [], {}
    counter = [0]
    nodes = sorted(set(edges) | {v for targets in edges.values() for v in targets})

    def strongconnect(start):
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component[member] = node
                    if member == node:
                        break

    for node in nodes:
        if node not in index:
            strongconnect(node)

    def shortest_path(start, goal, comp):
        previous = {start: None}
        queue = deque([start])
        while queue:
            node = queue.popleft()
            if node == goal:
                break
            for nxt in sorted(edges.get(node, ())):
                if nxt not in previous and component.get(nxt) == comp:
                    previous[nxt] = node
                    queue.append(nxt)
        path, node = [], goal
        while node is not None:
            path.append(node)
            node = previous[node]
        return path[::-1]

    cycles, seen = [], set()
    for source in nodes:
        for target in sorted(edges.get(source, ())):
            comp = component[source]
            if component[target] != comp:
                continue
            cycle = [source] + shortest_path(target, source, comp)[:-1]
            # The same cycle found from another of its edges starts elsewhere.
            turn = cycle.index(min(cycle))
            cycle = cycle[turn:] + cycle[:turn]
            if tuple(cycle) not in seen:
                seen.add(tuple(cycle))
                cycles.append(cycle)
    return sorted(cycles)


def describe_cycle(kind, cycle, edges, label):
    steps = list(zip(cycle, cycle[1:] + cycle[:1]))
    chain = " -> ".join(label(node) for node in cycle + cycle[:1])
    via = "; ".join(edges[a][b].where() for a, b in steps)
    return f"{kind}: {chain}: {via}"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--qt", required=True,
                        help="Qt's include folder (the one holding QtCore/, QtGui/ ...)")
    parser.add_argument("--allow-file-cycle", action="append", default=[], metavar="A,B,...",
                        help="files of one folder (without .h/.cpp) whose cycle is "
                             "known and being taken apart: not a finding")
    parser.add_argument("root", nargs="?", default=os.path.join(here, "..", "src"),
                        help="the source folder to check (default: src/ of the repository)")
    args = parser.parse_args()

    root = os.path.normpath(args.root)
    if not os.path.isdir(root):
        print(f"check-layers: no source folder {root}", file=sys.stderr)
        return 2
    if not os.path.isfile(os.path.join(args.qt, "QtCore", "QString")):
        # Without the real folder no Qt header would be known, and none would be refused.
        print(f"check-layers: {args.qt} is not Qt's include folder (no QtCore/QString in it)",
              file=sys.stderr)
        return 2
    allowed_cycles = {frozenset(a.split(",")) for a in args.allow_file_cycle}

    folder_edges = defaultdict(dict)  # folder -> included folder -> first include
    file_edges = defaultdict(dict)  # unit -> included unit of the same folder -> first include
    findings = []
    folders, files, includes = set(), 0, 0
    layerless = set()
    for source, found in scan(root):
        files += 1
        folder = folder_of(source)
        folders.add(folder)
        placed = layer_of(folder)
        if placed is None:
            if folder not in layerless:
                layerless.add(folder)
                findings.append(f"no layer: {folder} (from {source}) is in no layer's folders")
            continue
        level, layer = placed
        for line, delimiter, header in found:
            include = Include(source, line, delimiter, header)
            if ".." in header.replace("\\", "/").split("/"):
                findings.append(f"parent include: {include.where()}; include from the "
                                f"layer's folders instead")
                continue
            # "x.h" looks in the tree first; only what is not found there is foreign.
            target = resolve(root, source, header) if delimiter == '"' else None
            if target is None:
                why = foreign_header(header, layer, args.qt)
                if why:
                    findings.append(f"foreign header: {include.where()}, {why} "
                                    f"({layer.name} may use {allowed(layer)})")
                continue
            includes += 1
            target_folder = folder_of(target)
            target_placed = layer_of(target_folder)
            if target_placed and target_placed[0] > level:
                findings.append(f"upward include: {include.where()}, from {layer.name} "
                                f"into {target_placed[1].name}")
            if target_folder != folder:
                folder_edges[folder].setdefault(target_folder, include)
            elif unit_of(target) != unit_of(source):
                file_edges[unit_of(source)].setdefault(unit_of(target), include)

    for cycle in find_cycles(folder_edges):
        note = f' ("{ROOT}" = the files directly in {root})' if ROOT in cycle else ""
        findings.append(describe_cycle("include cycle", cycle, folder_edges, str) + note)

    known = set()
    for cycle in find_cycles(file_edges):
        files_of_cycle = frozenset(os.path.basename(u) for u in cycle)
        if files_of_cycle in allowed_cycles:
            known.add(files_of_cycle)
            continue
        folder = folder_of(cycle[0])
        findings.append(describe_cycle(f"file cycle in {folder}", cycle, file_edges,
                                       os.path.basename))

    for gone in sorted(",".join(sorted(c)) for c in allowed_cycles - known):
        findings.append(f"allowed file cycle {gone} is no longer there: drop its allowance")

    for finding in findings:
        print(finding)
    if findings:
        print(f"check-layers: {len(findings)} finding(s) in {root}")
        return 1
    still = f" (allowed: {len(known)} known file cycle(s))" if known else ""
    print(f"check-layers: {files} files in {len(folders)} folders of {root}, "
          f"{includes} includes of the tree: layers in order, no cycles{still}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
