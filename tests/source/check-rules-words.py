#!/usr/bin/env python3
"""Checks that the rules speak of the game alone: no effect or music file, no SQL, no
column of the store and no screen's class name in a rules source. Those belong to the
layers above, which map the rules' events and values to them.

Usage: check-rules-words.py ROOT   (ROOT holds the rules/ folder)
Exit 0 with a one-line summary when the rules are clean, 1 with one line per finding.
"""

import os
import re
import sys

WORDS = [
    (re.compile(r"sounds/"), "a sound file"),
    (re.compile(r"\b(SELECT\b.*\bFROM|INSERT\s+INTO|UPDATE\s+\w[\w.]*\s+SET|DELETE\s+FROM|"
                r"CREATE\s+TABLE)\b"), "SQL"),
    # The store's columns are upper case words joined by "_" ("LVL_ID", "BIN_DATA").
    (re.compile(r'"[A-Z]{2,}_[A-Z][A-Z_]*"'), "a column of the store"),
    # The screens' classes: "g" and a capital ("gBinary", "gPipes").
    (re.compile(r'"g[A-Z][A-Za-z]*"'), "a screen's name"),
]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = sys.argv[1]
    rules = os.path.join(root, "rules")
    if not os.path.isdir(rules):
        print(f"check-rules-words: no rules folder in {root}", file=sys.stderr)
        return 2
    findings = []
    files = 0
    for dirpath, dirnames, filenames in os.walk(rules):
        dirnames.sort()
        for name in sorted(filenames):
            if not name.endswith((".h", ".cpp")):
                continue
            files += 1
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    for pattern, what in WORDS:
                        m = pattern.search(line)
                        if m:
                            findings.append(f"{rel}:{number}: {what}: {m.group(0)}")
    for line in findings:
        print(line)
    if findings:
        print(f"check-rules-words: {len(findings)} finding(s) in {root}")
        return 1
    print(f"check-rules-words: {files} rules files speak of the game alone")
    return 0


if __name__ == "__main__":
    sys.exit(main())
