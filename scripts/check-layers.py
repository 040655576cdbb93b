#!/usr/bin/env python3
"""Checks the include structure of the game's sources.

Two kinds of finding, one line each:
  - a cycle among folders: folder A includes from B and B, perhaps through others,
    from A. The layers are libraries of their own, and a cycle between folders is
    where a layer boundary will break next.
  - a header in the rules or base folders that is not Qt Core's or is one of the
    service libraries' (SQLite, SDL, pugixml, libsndfile): the rules are built and
    tested without a screen, a database or sound.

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

# Folders that make up the rules library and what it is built on.
QT_CORE_ONLY = ("rules", "util/console", "util/time")

# Headers of the libraries only the services layer links.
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


def in_folders(folder, prefixes):
    return any(folder == p or folder.startswith(p + "/") for p in prefixes)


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


def foreign_header(header, qtcore_dir):
    """Why a header may not be used by the rules, or None if it may."""
    for pattern, library in SERVICE_HEADERS:
        if pattern.search(header):
            return f"{library}'s"
    module = QT_MODULE_PATH.match(header)
    if module:
        if module.group(1) == "QtCore":
            return None
        return f"from {module.group(1)}"
    if QT_CLASS_HEADER.match(header) or QT_LOWER_HEADER.match(header):
        if os.path.isfile(os.path.join(qtcore_dir, header)):
            return None
        return "which is not Qt Core's"
    return None


def find_cycles(edges):
    """Cycles among folders: for every edge that lies on a cycle, the shortest cycle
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


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--qtcore", required=True,
                        help="Qt Core's include folder (the one holding QString)")
    parser.add_argument("root", nargs="?", default=os.path.join(here, "..", "src"),
                        help="the source folder to check (default: src/ of the repository)")
    args = parser.parse_args()

    root = os.path.normpath(args.root)
    if not os.path.isdir(root):
        print(f"check-layers: no source folder {root}", file=sys.stderr)
        return 2
    if not os.path.isfile(os.path.join(args.qtcore, "QString")):
        # Without the real folder every Qt header would look foreign, or none would.
        print(f"check-layers: {args.qtcore} is not Qt Core's include folder (no QString in it)",
              file=sys.stderr)
        return 2

    edges = defaultdict(dict)  # folder -> included folder -> first include line
    findings = []
    folders, files, includes = set(), 0, 0
    for source, found in scan(root):
        files += 1
        folder = folder_of(source)
        folders.add(folder)
        for line, delimiter, header in found:
            include = Include(source, line, delimiter, header)
            # "x.h" looks in the tree first; only what is not found there is foreign.
            target = resolve(root, source, header) if delimiter == '"' else None
            if target is None:
                if in_folders(folder, QT_CORE_ONLY):
                    why = foreign_header(header, args.qtcore)
                    if why:
                        findings.append(f"foreign header: {include.where()}, {why} "
                                        f"({folder} may use Qt Core alone)")
                continue
            includes += 1
            target_folder = folder_of(target)
            if target_folder != folder:
                edges[folder].setdefault(target_folder, include)

    cycles = find_cycles(edges)
    for cycle in cycles:
        steps = list(zip(cycle, cycle[1:] + cycle[:1]))
        chain = " -> ".join(cycle + cycle[:1])
        via = "; ".join(edges[a][b].where() for a, b in steps)
        note = f' ("{ROOT}" = the files directly in {root})' if ROOT in cycle else ""
        findings.append(f"include cycle: {chain}{note}: {via}")

    for finding in findings:
        print(finding)
    if findings:
        print(f"check-layers: {len(findings)} finding(s) in {root}")
        return 1
    print(f"check-layers: {files} files in {len(folders)} folders of {root}, "
          f"{includes} includes of the tree: no folder cycles, rules and base use Qt Core alone")
    return 0


if __name__ == "__main__":
    sys.exit(main())
