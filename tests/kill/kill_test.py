#!/usr/bin/env python3
"""Kills the game with SIGKILL during its first launch, its download or a save. Each time it has to
start again, as the same player once registered, and take no damaged file for a downloaded one."""

import argparse
import collections
import concurrent.futures
import contextlib
import ctypes
import os
import pathlib
import random
import select
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SCRIPT = pathlib.Path(__file__).with_name("life.steps")
DOWNLOADS = "Local/Download"
# A kill is aimed at a moment of the run, or at the Nth change in some folders, since a save is over
# too soon to be hit by chance.
AIMS = {"launch": [], "download": [DOWNLOADS], "save": ["Database", "DatabaseBackup"]}
GAME_FOLDERS = [folder for folders in AIMS.values() for folder in folders]
PATIENCE_SECONDS = 300


class Fault(Exception):
    pass


class Changes:
    """Counts the files that are made, written and renamed directly in some folders."""

    IN_MODIFY, IN_MOVED_TO, IN_CREATE = 0x2, 0x80, 0x100
    libc = ctypes.CDLL(None)

    def __init__(self, folders):
        self.count = 0
        self.descriptor = self.libc.inotify_init1(os.O_CLOEXEC)
        for folder in folders:
            folder.mkdir(parents=True, exist_ok=True)
            self.libc.inotify_add_watch(self.descriptor, bytes(folder),
                                        self.IN_MODIFY | self.IN_MOVED_TO | self.IN_CREATE)

    def wait(self, seconds):
        if not select.select([self.descriptor], [], [], seconds)[0]:
            return
        events = os.read(self.descriptor, 1 << 16)
        while events:
            self.count += 1
            events = events[16 + int.from_bytes(events[12:16], sys.byteorder):]

    def close(self):
        os.close(self.descriptor)


class Install:
    """One data folder, and what its runs have shown."""

    def __init__(self, drive, folder):
        self.drive, self.folder, self.players = drive, folder, set()

    def run(self, aim="launch", is_due=lambda seconds, changes: False):
        """Plays until `is_due` or the home page. Returns (was killed, seconds, changes)."""
        with contextlib.closing(Changes(self.folder / name for name in AIMS[aim])) as changes, \
                tempfile.TemporaryFile("w+") as output:
            start = time.monotonic()
            game = subprocess.Popen([self.drive, "--data-dir", self.folder, SCRIPT],
                                    stdout=output, stderr=output)
            while game.poll() is None:
                seconds = time.monotonic() - start
                if is_due(seconds, changes.count) or seconds > PATIENCE_SECONDS:
                    game.kill()
                    game.wait()
                changes.wait(0.002)
            output.seek(0)
            self.check_run(game.returncode, seconds, output.read())
            return game.returncode == -signal.SIGKILL, seconds, changes.count

    def check_run(self, status, seconds, output):
        if status not in (0, -signal.SIGKILL) or seconds > PATIENCE_SECONDS:
            raise Fault(f"the game did not reach its home page:\n{output}")
        self.players |= {line for line in output.splitlines() if line.startswith("player ")}
        if len(self.players) > 1 or (status == 0 and not self.players):
            raise Fault(f"it was not one player throughout: {self.players}")

    def check_downloads(self):
        """Returns how many files the cache calls downloaded, which must be as they are served."""
        served = self.drive.parent.parent / "content/served/assets"
        with tempfile.TemporaryDirectory() as copy:
            # Opening the database mends it, which is left to the game.
            for file in (self.folder / DOWNLOADS).glob("assetBundleVersionData.db*"):
                shutil.copy(file, copy)
            with contextlib.closing(sqlite3.connect(f"{copy}/assetBundleVersionData.db")) as cache:
                if not cache.execute("SELECT * FROM sqlite_master").fetchall():
                    return 0
                names = [row[0] for row in cache.execute(
                    "SELECT assetBundleName FROM AssetBundleVersionData WHERE status = 1")]
        for name in names:
            file = self.folder / DOWNLOADS / name
            if not file.exists() or file.read_bytes() != (served / name).read_bytes():
                raise Fault(f"{name} counts as downloaded, but is missing or damaged")
        return len(names)

    def leftovers(self):
        return [file for name in GAME_FOLDERS for file in (self.folder / name).rglob("*.tmp")]


@contextlib.contextmanager
def fresh_install(drive):
    with tempfile.TemporaryDirectory(prefix="ostrel-kill-") as folder:
        yield Install(drive, pathlib.Path(folder))


def measure(drive, aim):
    """The seconds and the changes of an undisturbed first run."""
    with fresh_install(drive) as install:
        return install.run(aim)[1:]


def play_round(drive, aim, extent, chance):
    """Returns what the kill has hit. A run that ends before its kill is played again."""
    while True:
        share = chance.random()
        if aim == "launch":
            is_due = lambda seconds, changes: seconds > share * extent[0]
        else:
            is_due = lambda seconds, changes: changes > share * extent[1]
        with fresh_install(drive) as install:
            if not install.run(aim, is_due)[0]:
                continue
            hit = {"kills": 1, "after registration": len(install.players),
                   "with files downloaded": int(install.check_downloads() > 0),
                   "in the middle of a file": int(bool(install.leftovers()))}
            install.run()
            if install.check_downloads() == 0:
                raise Fault("nothing was downloaded")
            if install.leftovers():
                raise Fault(f"half-written files stay: {install.leftovers()}")
            return hit


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", type=pathlib.Path, help="the path of ostrel-drive")
    parser.add_argument("count", type=int, help="the number of kills")
    parser.add_argument("--jobs", type=int, default=3, help="how many games run at once")
    options = parser.parse_args()
    drive = options.drive.resolve()

    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        extents = dict(zip(AIMS, pool.map(lambda aim: measure(drive, aim), AIMS)))
        aims = [list(AIMS)[index % len(AIMS)] for index in range(options.count)]
        rounds = [pool.submit(play_round, drive, aim, extents[aim], random.Random()) for aim in aims]
        totals = collections.Counter()
        for aim, played in zip(aims, rounds):
            try:
                totals.update(played.result())
            except Fault as fault:
                totals["faults"] += 1
                print(f"after a kill in a {aim}: {fault}", flush=True)
    print(", ".join(f"{count} {what}" for what, count in totals.items()))
    return 1 if totals["faults"] else 0


if __name__ == "__main__":
    sys.exit(main())
