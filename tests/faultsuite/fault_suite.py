#!/usr/bin/env python3
"""Hostile and unlucky starts of the real program, one table row each.

Every case gets a data folder holding a player, spoils something (a file, a setting,
a second copy, a kill), starts the game on the X display it is given (run it under
xvfb-run) and checks that the game starts, says what is wrong in one line, keeps the
player and stores nothing it did not earn. Prints one line per case: name, then ok or
what went wrong; exits non-zero when any case failed.

    fault_suite.py <cindermoor binary>
"""

import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

BINARY = os.path.abspath(sys.argv[1])
PROGRAM_DIR = os.path.dirname(BINARY)
# Generous: the sanitizer builds start several times slower.
START_WAIT = float(os.environ.get("CM_FAULT_START_WAIT", "6"))

# Lines Qt itself prints on a bare virtual screen; not the game's.
QT_NOISE = ("propagateSizeHints", "XDG_RUNTIME_DIR", "QStandardPaths")

PLAYER = {"NAME": "Wren", "SCORE": "4321", "PLAYTIME": "987", "PRC": "1,1,0", "BOSS": "1"}


class Program:
    """A private copy of the program folder whose texts and settings a case may spoil."""

    def __init__(self, root):
        self.dir = os.path.join(root, "program")
        os.makedirs(os.path.join(self.dir, "res"))
        shutil.copy2(BINARY, self.dir)
        shutil.copytree(os.path.join(PROGRAM_DIR, "res", "xml"), os.path.join(self.dir, "res", "xml"))
        for name in ("res/img", "sounds", "images.rcc", "images@2x.rcc"):
            source = os.path.join(PROGRAM_DIR, name)
            if os.path.exists(source):
                os.symlink(source, os.path.join(self.dir, name))
        self.props = os.path.join(self.dir, "res", "xml", "props.xml")
        with open(self.props, "rb") as f:
            self.original_props = f.read()
        self.binary = os.path.join(self.dir, os.path.basename(BINARY))

    def settings(self, language="EN", mode="", speed=""):
        self.restore()
        with open(self.props, "w") as f:
            f.write(f"<settings><LANGUAGE>{language}</LANGUAGE><MODE>{mode}</MODE>"
                    f"<SPEED>{speed}</SPEED></settings>")

    def restore(self):
        if os.path.isdir(self.props) and not os.path.islink(self.props):
            shutil.rmtree(self.props)
        with open(self.props, "wb") as f:
            f.write(self.original_props)


class Case:
    def __init__(self, root, program):
        self.home = tempfile.mkdtemp(dir=root)
        self.folder = os.path.join(self.home, "Cindermoor")
        self.db = os.path.join(self.folder, "cindermoor.db")
        self.program = program
        self.env = dict(os.environ, XDG_DATA_HOME=self.home, XDG_RUNTIME_DIR=root)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.procs = []

    def start(self):
        proc = subprocess.Popen([self.program.binary], env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, errors="replace")
        self.procs.append(proc)
        return proc

    def lines(self, proc):
        """Stops the copy if it still runs and gives what it printed, Qt's own lines left out."""
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
        try:
            out, _ = proc.communicate(timeout=15)
        except subprocess.TimeoutExpired:
            proc.kill()
            out, _ = proc.communicate()
        return [l for l in out.splitlines() if l.strip() and not any(n in l for n in QT_NOISE)]

    def make_player(self):
        """A first start makes the store; then slot 1 becomes a player well into the game."""
        proc = self.start()
        wait_for(lambda: os.path.exists(self.db), START_WAIT)
        time.sleep(1)
        self.lines(proc)
        self.procs.clear()
        with sqlite3.connect(self.db) as c:
            c.execute("UPDATE PROFILES SET NAME=?, SCORE=?, PLAYTIME=?, PRC=?, BOSS=?, "
                      "ISDEFAULT='Y', STARTED='Y' WHERE PRF_ID=1",
                      (PLAYER["NAME"], PLAYER["SCORE"], PLAYER["PLAYTIME"], PLAYER["PRC"],
                       PLAYER["BOSS"]))
            c.execute("INSERT INTO ACHIEVEMENTS VALUES ('1', '1')")
        os.sync()

    def player_kept(self, db=None):
        with sqlite3.connect(db or self.db) as c:
            row = c.execute("SELECT NAME, SCORE, PLAYTIME, PRC, BOSS FROM PROFILES WHERE PRF_ID=1"
                            ).fetchone()
            achievements = c.execute("SELECT COUNT(*) FROM ACHIEVEMENTS WHERE PRF_ID='1'"
                                     ).fetchone()[0]
        kept = row is not None and row[0] == PLAYER["NAME"] and str(row[3]) == PLAYER["PRC"]
        # Nothing was played: nothing may have been added either.
        unchanged = kept and str(row[1]) == PLAYER["SCORE"] and str(row[2]) == PLAYER["PLAYTIME"]
        return unchanged and achievements == 1

    def integrity(self):
        with sqlite3.connect(self.db) as c:
            return c.execute("PRAGMA integrity_check").fetchone()[0] == "ok"

    def window_shown(self):
        """A window of the game's size or larger on the screen (not Qt's helper windows)."""
        tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        for line in tree.splitlines():
            size = re.search(r"\)\s+(\d+)x(\d+)\+", line)
            if "cindermoor" in line.lower() and "Selection Owner" not in line and size and \
                    int(size.group(1)) >= 1024 and int(size.group(2)) >= 768:
                return True
        return False

    def files(self, part):
        return [n for n in os.listdir(self.folder) if part in n]


def wait_for(condition, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def one_line(lines, part):
    hits = [l for l in lines if part in l]
    return len(hits) == 1, f"expected one line with [{part}], got {lines}"


def runs_and_says(case, part, settings=None, spoil=None):
    """Spoils, starts one copy, and checks: window up, alive, one line, player kept."""
    case.make_player()
    if settings:
        case.program.settings(**settings)
    if spoil:
        spoil(case)
    proc = case.start()
    shown = wait_for(case.window_shown, START_WAIT)
    alive = proc.poll() is None
    lines = case.lines(proc)
    case.program.restore()
    if not shown or not alive:
        return False, f"no window (alive={alive}): {lines}"
    if part is None:
        if lines:
            return False, f"expected silence, got {lines}"
    else:
        ok, why = one_line(lines, part)
        if not ok:
            return ok, why
    return case.player_kept() and case.integrity(), "player or store not kept"


def second_copy(case):
    case.make_player()
    first = case.start()
    if not wait_for(case.window_shown, START_WAIT):
        return False, "the first copy showed no window"
    second = case.start()
    try:
        second.wait(timeout=START_WAIT + 5)
    except subprocess.TimeoutExpired:
        return False, "the second copy kept running"
    said = case.lines(second)
    alive = first.poll() is None
    case.lines(first)
    ok, why = one_line(said, "already running")
    if not ok:
        return ok, why
    return alive and second.returncode == 0 and case.player_kept(), "first copy or player lost"


def copies_at_once(case, old_version):
    """Three starts at the same moment: one game, one store, at most one copy kept."""
    if old_version:
        case.make_player()
        with sqlite3.connect(case.db) as c:
            c.execute("UPDATE VERSION_INFO SET INFO_VALUE='1.30' WHERE INFO_KEY='VERSION'")
    procs = [case.start() for _ in range(3)]
    wait_for(lambda: sum(p.poll() is not None for p in procs) >= 2, START_WAIT + 10)
    shown = wait_for(case.window_shown, START_WAIT)
    running = [p for p in procs if p.poll() is None]
    outputs = [case.lines(p) for p in procs]
    said = sum(any("already running" in l for l in out) for out in outputs)
    if len(running) != 1 or said != 2 or not shown:
        return False, f"{len(running)} copies ran, {said} said so, window={shown}: {outputs}"
    if not os.path.exists(case.db):
        return False, "no store made"
    if case.files(".draft-"):
        return False, f"drafts left: {case.files('.draft-')}"
    if old_version:
        copies = case.files(".v1.30")
        if len(copies) != 1:
            return False, f"copies made: {copies}"
        if not case.player_kept(os.path.join(case.folder, copies[0])):
            return False, "the copy lost the player"
        return case.player_kept() and case.integrity(), "player not carried over"
    return case.integrity(), "store damaged"


def killed_then_started(case):
    """A copy killed without warning leaves no lock behind."""
    case.make_player()
    first = case.start()
    wait_for(case.window_shown, START_WAIT)
    first.kill()
    first.wait()
    return runs_and_says_started(case)


def runs_and_says_started(case):
    proc = case.start()
    shown = wait_for(case.window_shown, START_WAIT)
    alive = proc.poll() is None
    lines = case.lines(proc)
    if not (shown and alive):
        return False, f"no window after the kill: {lines}"
    return case.player_kept() and case.integrity(), "player lost"


def overwrite(relative, data):
    def spoil(case):
        with open(os.path.join(case.folder, relative), "wb") as f:
            f.write(data)
    return spoil


def damaged_database(case):
    case.make_player()
    with open(case.db, "r+b") as f:
        f.seek(0)
        f.write(b"no database at all " * 20)
    for log in ("-wal", "-shm"):
        if os.path.exists(case.db + log):
            os.remove(case.db + log)
    proc = case.start()
    shown = wait_for(case.window_shown, START_WAIT)
    lines = case.lines(proc)
    kept = case.files(".damaged-")
    ok, why = one_line(lines, "damaged")
    if not ok:
        return ok, why
    return shown and len(kept) == 1 and case.integrity(), f"window={shown}, kept={kept}"


def damaged_with_copies_ahead(case):
    """Three earlier damaged copies stamped years ahead of the clock: the copy made now
    is the one named, and it is there."""
    case.make_player()
    for stamp in ("20990101-000000", "20990102-000000", "20990103-000000"):
        shutil.copy2(case.db, f"{case.db}.damaged-{stamp}")
    with open(case.db, "r+b") as f:
        f.write(b"no database at all " * 20)
    for log in ("-wal", "-shm"):
        if os.path.exists(case.db + log):
            os.remove(case.db + log)
    proc = case.start()
    shown = wait_for(case.window_shown, START_WAIT)
    lines = case.lines(proc)
    said = [l for l in lines if "kept as " in l]
    if len(said) != 1 or not shown:
        return False, f"window={shown}, said {lines}"
    kept = said[0].split("kept as ", 1)[1].split(", starting", 1)[0]
    with open(kept, "rb") as f:
        held = f.read(len(b"no database at all "))
    copies = [n for n in case.files(".damaged-") if not n.endswith(("-wal", "-shm"))]
    return held == b"no database at all " and len(copies) == 3, f"kept={kept}, copies={copies}"


def store_bytes(case):
    """The store and its log as they lie on the disk."""
    held = []
    for path in (case.db, case.db + "-wal"):
        if os.path.exists(path):
            with open(path, "rb") as f:
                held.append(f.read())
    return held


def unlockable_folder(case):
    """A folder named like the lock file: the game says so, and stores nothing at all
    (a second copy could be writing), not even its settings."""
    case.make_player()
    lock = os.path.join(case.folder, "cindermoor.lock")
    os.remove(lock)
    os.mkdir(lock)
    before = store_bytes(case)
    first, second = case.start(), case.start()
    shown = wait_for(case.window_shown, START_WAIT)
    time.sleep(1)
    outputs = [case.lines(p) for p in (first, second)]
    for lines in outputs:
        ok, why = one_line(lines, "cannot be locked")
        if not ok:
            return ok, why
    untouched = store_bytes(case) == before
    return shown and untouched and case.player_kept(), f"window={shown}, untouched={untouched}"


def store_cannot_be_made(case):
    """No folder can be made where the store goes: the title says so, one console line."""
    with open(case.folder, "w") as f:
        f.write("not a folder")
    proc = case.start()
    shown = wait_for(case.window_shown, START_WAIT)
    alive = proc.poll() is None
    lines = case.lines(proc)
    if not shown or not alive:
        return False, f"no window (alive={alive}): {lines}"
    # Said once, not again by every read that follows.
    return len(lines) == 1 and "cannot be opened" in lines[0], f"said {lines}"


def socket_in_runtime_folder(case):
    """Later starts call the first through a socket in the user's runtime folder."""
    case.make_player()
    runtime = case.env["XDG_RUNTIME_DIR"]
    before = set(os.listdir(runtime))
    proc = case.start()
    wait_for(case.window_shown, START_WAIT)
    found = wait_for(lambda: any(n.startswith("cindermoor-")
                                 for n in set(os.listdir(runtime)) - before), 3)
    in_tmp = [n for n in os.listdir(tempfile.gettempdir()) if n.startswith("cindermoor-")]
    case.lines(proc)
    return found, f"runtime folder holds {os.listdir(runtime)}, /tmp holds {in_tmp}"


def store_change(sql):
    def spoil(case):
        with sqlite3.connect(case.db) as c:
            c.execute(sql)
    return spoil


def score_out_of_range(case):
    """A total far beyond any real one: told as damaged, and left as it was, not counted."""
    case.make_player()
    huge = "99999999999999999999"
    store_change(f"UPDATE PROFILES SET SCORE = '{huge}' WHERE PRF_ID = 1")(case)
    proc = case.start()
    shown = wait_for(case.window_shown, START_WAIT)
    alive = proc.poll() is None
    lines = case.lines(proc)
    if not shown or not alive:
        return False, f"no window (alive={alive}): {lines}"
    ok, why = one_line(lines, "PROFILES.SCORE is damaged")
    if not ok:
        return ok, why
    with sqlite3.connect(case.db) as c:
        score = c.execute("SELECT SCORE FROM PROFILES WHERE PRF_ID = 1").fetchone()[0]
    # The store keeps it as a real number (1e20): the game must not have written over it.
    return float(score) == float(huge) and case.integrity(), f"stored score now {score}"


def props_folder(case):
    os.remove(case.program.props)
    os.mkdir(case.program.props)


def quote_in_level(case):
    with sqlite3.connect(case.db) as c:
        c.execute("UPDATE LEVELS SET GIFT = 'p''r1' WHERE LVL_ID = 1")


CASES = [
    ("a plain start", lambda c: runs_and_says(c, None)),
    ("a second copy on the same data folder", second_copy),
    ("three copies at once on an empty folder", lambda c: copies_at_once(c, False)),
    ("three copies at once on a version change", lambda c: copies_at_once(c, True)),
    ("a copy killed, then a new start", killed_then_started),
    ("a damaged database", damaged_database),
    ("a damaged database, older copies stamped ahead", damaged_with_copies_ahead),
    ("a folder where the lock file goes", unlockable_folder),
    ("a file where the data folder goes", store_cannot_be_made),
    ("the calling socket in the runtime folder", socket_in_runtime_folder),
    ("LANGUAGE=XX", lambda c: runs_and_says(c, "LANGUAGE", settings={"language": "XX"})),
    ("MODE=99", lambda c: runs_and_says(c, "MODE", settings={"mode": "99"})),
    ("SPEED=2000000000", lambda c: runs_and_says(c, "SPEED", settings={"speed": "2000000000"})),
    ("SPEED=abc", lambda c: runs_and_says(c, "SPEED", settings={"speed": "abc"})),
    ("a folder in place of props.xml",
     lambda c: runs_and_says(c, "node not found: settings/", spoil=props_folder)),
    ("a quote in the level data", lambda c: runs_and_says(c, None, spoil=quote_in_level)),
    ("a table missing from the store",
     lambda c: runs_and_says(c, "lacks LEVELS;", spoil=store_change("DROP TABLE LEVELS"))),
    ("a column missing from the store",
     lambda c: runs_and_says(c, "lacks PROFILES.MISTAKES;",
                             spoil=store_change("ALTER TABLE PROFILES DROP COLUMN MISTAKES"))),
    ("a score out of range in the store", score_out_of_range),
]


def main():
    failed = 0
    root = tempfile.mkdtemp(prefix="cm-faults-")
    try:
        program = Program(root)
        for name, run in CASES:
            case = Case(root, program)
            started = time.time()
            try:
                ok, why = run(case)
            except Exception as e:  # a case that breaks the suite is a failed case
                ok, why = False, f"{type(e).__name__}: {e}"
            for proc in case.procs:
                if proc.poll() is None:
                    proc.kill()
                    proc.wait()
            program.restore()
            print(f"{name:45s} {'ok' if ok else 'FAILED: ' + why} ({time.time() - started:.1f} s)",
                  flush=True)
            failed += 0 if ok else 1
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
