#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of the tutorial. Each restart has to go on from the
first step of the tutorial after the highest one cleared, reach the home page with the whole
tutorial cleared, and have granted nothing twice."""

import argparse
import collections
import concurrent.futures
import contextlib
import json
import pathlib
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SEGMENTS = sorted((pathlib.Path(__file__).parent.parent / "journeys" / "tutorial").glob("[0-9]*.steps"))
# To the title of a registered player who has the first download, with the tutorial still ahead.
REGISTER = "tap OnClickTouchMask\ntap 同意する\ntap ダウンロード\nwait page download_content\n" \
           "wait page top_main_content\n"
ALL_CLEARED = 2046
FREE_CURRENCY = 110001001
TUTORIAL_GACHA = 1008
PATIENCE_SECONDS = 300


class Fault(Exception):
    pass


def bit_index(flags):
    """The number of the highest tutorial cleared, 0 for none."""
    return max(flags.bit_length() - 1, 0)


class Install:
    """One data folder with a player who registered, and the runs of its tutorial."""

    def __init__(self, drive, folder):
        self.drive, self.folder = drive, folder
        self.play(REGISTER)

    def rows(self, kind):
        with contextlib.closing(sqlite3.connect(self.folder / "server" / "players.db")) as db:
            return [json.loads(row[0]) for row in
                    db.execute("SELECT json FROM rows WHERE kind = ?", (kind,))]

    def user(self):
        return self.rows("UserModel")[0]

    def play(self, steps, kill_after=None):
        """Plays the steps from a new start. Returns whether the kill came first."""
        script = self.folder / "life.steps"
        script.write_text(steps)
        with tempfile.TemporaryFile("w+") as output:
            start = time.monotonic()
            game = subprocess.Popen([self.drive, "--data-dir", self.folder, script],
                                    stdout=output, stderr=output)
            while game.poll() is None:
                seconds = time.monotonic() - start
                if (kill_after is not None and seconds > kill_after) or seconds > PATIENCE_SECONDS:
                    game.kill()
                    game.wait()
                time.sleep(0.002)
            output.seek(0)
            if game.returncode not in (0, -signal.SIGKILL) or seconds > PATIENCE_SECONDS:
                raise Fault(f"the tutorial stopped:\n{output.read()}")
            return game.returncode == -signal.SIGKILL

    def play_tutorial(self, kill_after=None):
        """From the title, the tutorials after the highest one cleared."""
        first = bit_index(self.user()["tutorial"])
        includes = "".join(f"include {segment}\n" for segment in SEGMENTS[first:])
        return self.play("tap OnClickTouchMask\n" + includes, kill_after)

    def holdings(self):
        """What the tutorial may grant only once: free currency, and the draws of its gacha."""
        currency = sum(row.get("free", 0) for row in self.rows("UserCurrencyModel"))
        draws = sum(row.get("drawCount", 0) for row in self.rows("UserGachaCountModel")
                    if row.get("gachaId") == TUTORIAL_GACHA)
        return currency, draws

    def check_end(self, expected):
        user = self.user()
        if user["tutorial"] != ALL_CLEARED or not user["tutorialCompletedAt"]:
            raise Fault(f"the tutorial ended with {user['tutorial']} cleared")
        if self.holdings() != expected:
            raise Fault(f"it granted {self.holdings()}, where one run grants {expected}")


@contextlib.contextmanager
def fresh_install(drive):
    with tempfile.TemporaryDirectory(prefix="ostrel-tutorial-kill-") as folder:
        yield Install(drive, pathlib.Path(folder))


def measure(drive):
    """The seconds of an undisturbed tutorial, and what it grants."""
    with fresh_install(drive) as install:
        start = time.monotonic()
        install.play_tutorial()
        return time.monotonic() - start, install.holdings()


def play_round(drive, extent, expected, chance):
    """Returns the number of the tutorial that the kill interrupted."""
    while True:
        with fresh_install(drive) as install:
            if not install.play_tutorial(kill_after=chance.random() * extent):
                continue
            interrupted = bit_index(install.user()["tutorial"]) + 1
            install.play_tutorial()
            install.check_end(expected)
            return interrupted


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", type=pathlib.Path, help="the path of ostrel-drive")
    parser.add_argument("count", type=int, help="the number of kills")
    parser.add_argument("--jobs", type=int, default=3, help="how many games run at once")
    options = parser.parse_args()
    drive = options.drive.resolve()

    extent, expected = measure(drive)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        rounds = [pool.submit(play_round, drive, extent, expected, random.Random())
                  for _ in range(options.count)]
        hits, faults = collections.Counter(), 0
        for played in rounds:
            try:
                hits[played.result()] += 1
            except Fault as fault:
                faults += 1
                print(f"after a kill: {fault}", flush=True)
    print(", ".join(f"{count} in tutorial {number}" for number, count in sorted(hits.items())) +
          f", {faults} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
