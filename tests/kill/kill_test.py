#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of a road: its first launch, its download or a
save, a story read, a card's growth, a draw and its commit, a purchase, a room saved, a post on a
circle's board and the tutorial. Each time it has to start again as the same player, go on from what
the server has accepted, and end as an undisturbed run ends: nothing granted, spent, saved or posted
twice, and nothing lost."""

import argparse
import collections
import concurrent.futures
import contextlib
import ctypes
import hashlib
import json
import os
import pathlib
import random
import select
import shutil
import signal
import sqlite3
import stat
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).parent
DOWNLOADS = "Local/Download"
SAVES = ["Database", "DatabaseBackup"]
SERVER = "server"
STORE_BOOKS = "StandInStore/books.json"
# The game's save of a draw that it shows again after a kill, named by the SHA-1 of its type.
DRAW_SAVE = hashlib.sha1(b"Data.LocalSaveData.LocalSaveGachaDraw").hexdigest()
# How long a life may go without printing (each step prints as it begins) or changing a watched
# file. A loaded machine makes a whole life slow, but never one step this slow.
PATIENCE_SECONDS = 240
# What a segment says once it has arrived where its road begins (`say the road begins`): a kill
# comes after it.
MARK = "the road begins"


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


class Records:
    """What the stand-in server keeps of one player, and what the stand-in store has sold."""

    def __init__(self, folder, player):
        self.folder, self.player = folder, player
        with contextlib.closing(sqlite3.connect(folder / SERVER / "players.db")) as db:
            self.table = collections.defaultdict(list)
            for owner, kind, text in db.execute("SELECT owner, kind, json FROM rows"):
                self.table[kind].append((owner, json.loads(text)))

    def rows(self, kind, anyone=False):
        return [row for owner, row in self.table[kind] if anyone or owner == self.player]

    def one(self, kind):
        rows = self.rows(kind)
        return rows[0] if rows else {}

    def holdings(self):
        """Currency, items, cards and presents: what a road may grant or spend."""
        currency = self.one("UserCurrencyModel")
        cards = {row["cardId"]: (row["level"], row["experience"], row["skillLevel"],
                                 row["totalCount"], row["exceed"],
                                 *(row[f"statusRankAttribute{n}"] for n in range(1, 5)))
                 for row in self.rows("UserCardModel")}
        items = {row["itemId"]: row["number"] for row in self.rows("UserItemModel")
                 if row["number"]}
        presents = sorted((row["rewardTypeId"], row["masterId"], row["rewardNumber"],
                           bool(row["receivedAt"])) for row in self.rows("UserPresentModel"))
        return {"paid": currency.get("paid", 0), "free": currency.get("free", 0),
                "items": items, "cards": cards, "presents": presents}

    def books(self):
        file = self.folder / STORE_BOOKS
        return json.loads(file.read_text()) if file.exists() else {"transactions": []}


class Install:
    """One data folder, and what its runs have shown."""

    def __init__(self, drive, folder):
        self.drive, self.folder, self.players = drive, folder, set()
        folder.mkdir(parents=True, exist_ok=True)

    def play(self, steps, watched=(), is_due=lambda seconds, changes: False, marked=False):
        """Plays the steps from a new start until their end or `is_due`. That counts the seconds
        and the changes from the moment when a marked life says MARK, or else from its start.
        Returns (was killed, seconds, changes), counted alike."""
        script = self.folder / "life.steps"
        script.write_text("watch player\n" + steps)
        folders = [self.folder / name for name in watched]
        with contextlib.closing(Changes(folders)) as changes, \
                tempfile.TemporaryFile("w+") as output:
            start = time.monotonic()
            game = subprocess.Popen([self.drive, "--print-steps", "--data-dir", self.folder,
                                     script], stdout=output, stderr=output)
            text, begun, stalled = "", None if marked else (start, 0), False
            progress = (start, 0, 0)  # when the game last went on: what it had printed and changed
            # A reader of its own, which leaves the game's place in the file alone.
            with open(f"/proc/self/fd/{output.fileno()}", errors="replace") as reader:
                while game.poll() is None:
                    text += reader.read()
                    if not begun and f"\n{MARK}\n" in text:
                        begun = time.monotonic(), changes.count
                    now = time.monotonic()
                    if (len(text), changes.count) != progress[1:]:
                        progress = (now, len(text), changes.count)
                    stalled = now - progress[0] > PATIENCE_SECONDS
                    if begun and is_due(now - begun[0], changes.count - begun[1]) or stalled:
                        game.kill()
                        game.wait()
                    changes.wait(0.002)
            output.seek(0)
            self.check_life(game.returncode, stalled, output.read())
            begun = begun or (time.monotonic(), changes.count)
            return (game.returncode == -signal.SIGKILL, time.monotonic() - begun[0],
                    changes.count - begun[1])

    def check_life(self, status, stalled, output):
        if stalled:
            raise Fault(f"the game went nowhere for {PATIENCE_SECONDS} s:\n{output}")
        if status not in (0, -signal.SIGKILL):
            raise Fault(f"the game stopped short:\n{output}")
        self.players |= {line.split()[1] for line in output.splitlines()
                         if line.startswith("player ")}
        if len(self.players) > 1 or (status == 0 and not self.players):
            raise Fault(f"it was not one player throughout: {self.players}")

    def records(self):
        if len(self.players) != 1:
            raise Fault("no player has registered")
        return Records(self.folder, next(iter(self.players)))

    def keep(self):
        """A copy of the folder that outlives the run, for a fault to be looked into."""
        kept = pathlib.Path(tempfile.mkdtemp(prefix="ostrel-kill-fault-"))
        shutil.copytree(self.folder, kept, dirs_exist_ok=True, ignore=sockets)
        return kept

    def copy_to(self, folder):
        """A copy that plays on from here. Downloaded files are replaced whole, never written in
        place, so the copy may share them; their database it may not."""
        def link_or_copy(source, target):
            if DOWNLOADS in source and ".db" not in pathlib.Path(source).name:
                os.link(source, target)
            else:
                shutil.copy2(source, target)
        shutil.copytree(self.folder, folder, dirs_exist_ok=True, copy_function=link_or_copy,
                        ignore=sockets)
        copy = Install(self.drive, folder)
        copy.players = set(self.players)
        return copy


def sockets(folder, names):
    """The server's socket, which a killed server leaves behind: no file can copy it, and the next
    server replaces it."""
    return [name for name in names if stat.S_ISSOCK(os.lstat(os.path.join(folder, name)).st_mode)]


@contextlib.contextmanager
def fresh_folder():
    with tempfile.TemporaryDirectory(prefix="ostrel-kill-") as folder:
        yield pathlib.Path(folder)


def aimed(aim, extent, share):
    """When to kill: after a share of an undisturbed life's seconds, or of its changes."""
    if aim == "time":
        return lambda seconds, changes: seconds > share * extent[0]
    return lambda seconds, changes: changes > share * extent[1]


class FirstLaunch:
    """A fresh install's first life: its launch, its download or its first save. It has to start
    again as the same player once registered, and take no damaged file for a downloaded one."""

    SCRIPT = HERE / "life.steps"

    def __init__(self, aim, watched):
        self.aim, self.watched = aim, watched

    def measure(self, drive, keep):
        with fresh_folder() as folder:
            return Install(drive, folder).play(self.SCRIPT.read_text(), self.watched)[1:]

    def play_round(self, drive, extent, chance, index):
        while True:
            with fresh_folder() as folder:
                install = Install(drive, folder)
                due = aimed(self.aim, extent, chance.random())
                if not install.play(self.SCRIPT.read_text(), self.watched, due)[0]:
                    continue
                hit = {"kills": 1, "after registration": len(install.players),
                       "with files downloaded": int(self.check_downloads(install) > 0),
                       "in the middle of a file": int(bool(self.leftovers(install)))}
                install.play(self.SCRIPT.read_text())
                if self.check_downloads(install) == 0:
                    raise Fault("nothing was downloaded")
                if self.leftovers(install):
                    raise Fault(f"half-written files stay: {self.leftovers(install)}")
                return hit

    @staticmethod
    def check_downloads(install):
        """Returns how many files the cache calls downloaded, which must be as they are served."""
        served = install.drive.parent.parent / "content/served/assets"
        with tempfile.TemporaryDirectory() as copy:
            # Opening the database mends it, which is left to the game.
            for file in (install.folder / DOWNLOADS).glob("assetBundleVersionData.db*"):
                shutil.copy(file, copy)
            with contextlib.closing(sqlite3.connect(f"{copy}/assetBundleVersionData.db")) as cache:
                if not cache.execute("SELECT * FROM sqlite_master").fetchall():
                    return 0
                names = [row[0] for row in cache.execute(
                    "SELECT assetBundleName FROM AssetBundleVersionData WHERE status = 1")]
        for name in names:
            file = install.folder / DOWNLOADS / name
            if not file.exists() or file.read_bytes() != (served / name).read_bytes():
                raise Fault(f"{name} counts as downloaded, but is missing or damaged")
        return len(names)

    @staticmethod
    def leftovers(install):
        return [file for name in [DOWNLOADS, *SAVES] for file in
                (install.folder / name).rglob("*.tmp")]


class Road:
    """A road of a registered player, in segments that the server sees done one by one. A kill
    lands in one of them; the next start has to go on from the first that the server has not seen
    done, and what the server keeps has to be, at every moment, what an undisturbed run leaves after
    as many segments."""

    start = "tap OnClickTouchMask\n"
    watched = [SERVER, *SAVES]
    # Whether each segment says MARK.
    marked = True

    def __init__(self, folder):
        self.folder = HERE / folder
        self.segments = sorted(self.folder.glob("[0-9]*.steps"))

    def prepare(self, install):
        install.play(f"include {self.folder / 'prepare.steps'}\n")

    def progress(self, records, before):
        """How many segments the server has seen done, from its records and those before the
        road. A state that no run can leave is a fault."""
        raise NotImplementedError

    def ledger(self, records):
        """What the road's segments grant, spend, save or post, as the server keeps it."""
        return records.holdings()

    def resume(self, records, before):
        """The start of the next life, and the segment that it goes on from."""
        return self.start, self.progress(records, before)

    def check_end(self, records):
        """What must hold once the road is done, besides its ledger."""

    def moments(self, records):
        """The moments of note that a kill has hit, as counts."""
        return {}

    def first_segment(self, chance):
        """The segment in which a kill lands."""
        return chance.randrange(len(self.segments))

    def lives(self, start, first):
        """The lives that play the road on from a segment: one for each segment, since a segment
        may end anywhere, and the next begins from a start. A road that is done has one more
        start, which has to reach the home page."""
        if first >= len(self.segments):
            return [start + "settle home\n"]
        return [start + f"include {segment}\n" if index == first else
                self.start + f"include {segment}\n"
                for index, segment in enumerate(self.segments) if index >= first]

    def measure(self, drive, keep):
        """Plays the road undisturbed, one segment in each life, and keeps the folder that each
        segment starts from. Returns each life's seconds and changes, and the ledgers."""
        install = Install(drive, keep / "0")
        self.prepare(install)
        before = install.records()
        extents, ledgers = [], {0: self.ledger(before)}
        for index in range(len(self.segments)):
            install = install.copy_to(keep / str(index + 1))
            extents.append(install.play(self.lives(self.start, index)[0], self.watched,
                                        marked=self.marked)[1:])
            records = install.records()
            done = self.progress(records, before)
            if done != index + 1:
                raise Fault(f"{self.segments[index].name} was played, but the server has seen "
                            f"{done} segments done")
            ledgers[done] = self.ledger(records)
        self.check_end(records)
        return {"keep": keep, "player": install.players, "before": before, "extents": extents,
                "ledgers": ledgers}

    def check(self, records, measured, moment):
        """Returns how many segments are done, after checking the ledger against them."""
        done = self.progress(records, measured["before"])
        if done in measured["ledgers"] and self.ledger(records) != measured["ledgers"][done]:
            raise Fault(f"{moment}, with {done} segments done, the server keeps\n"
                        f"{self.ledger(records)}\nwhere an undisturbed run keeps\n"
                        f"{measured['ledgers'][done]}")
        return done

    def play_round(self, drive, measured, chance, index):
        """Returns what the kill has hit. A life that ends before its kill is played again."""
        aim = "time" if index % 2 == 0 else "changes"
        while True:
            with fresh_folder() as folder:
                first = self.first_segment(chance)
                install = Install(drive, measured["keep"] / str(first)).copy_to(folder)
                install.players = set(measured["player"])
                due = aimed(aim, measured["extents"][first], chance.random())
                if not install.play(self.lives(self.start, first)[0], self.watched, due,
                                    self.marked)[0]:
                    continue
                killed = install.copy_to(folder.with_name(folder.name + "-killed"))
                try:
                    records = install.records()
                    reached = self.check(records, measured, "after the kill")
                    moments = self.moments(records)
                    start, going_on = self.resume(records, measured["before"])
                    for life in self.lives(start, going_on):
                        install.play(life)
                        done = self.check(install.records(), measured, "after the next start")
                        if done < reached:
                            raise Fault(f"the next start undid what the server had accepted: "
                                        f"{reached} segments were done, and {done} are")
                    records = install.records()
                    if done != len(self.segments):
                        raise Fault(f"the road ended with {done} of {len(self.segments)} "
                                    "segments done")
                    self.check_end(records)
                except Fault as fault:
                    raise Fault(f"{fault}\nThe folder as the kill left it: {killed.keep()}") \
                        from fault
                finally:
                    shutil.rmtree(killed.folder, ignore_errors=True)
                hit = {"kills": 1, f"{reached} done at the kill": 1, **moments}
                if len(self.lives(self.start, 0)) > 1:
                    hit[f"in {self.segments[first].stem}"] = 1
                return hit


def count(rows, condition):
    return sum(1 for row in rows if condition(row))


class Story(Road):
    EPISODE = "1010101"

    def progress(self, records, before):
        return count(records.rows("UserStoryMainModel"),
                     lambda row: self.EPISODE in row["readStoryIds"].split("|"))


class CardGrowth(Road):
    """A level by books, then a status rank."""

    def progress(self, records, before):
        cards_before = before.holdings()["cards"]
        grown = [(card, cards_before.get(number, card))
                 for number, card in records.holdings()["cards"].items()]
        levels = count(grown, lambda pair: pair[0][1] != pair[1][1])
        ranks = count(grown, lambda pair: pair[0][5:] != pair[1][5:])
        if levels > 1 or ranks > levels:
            raise Fault(f"the cards grew out of order: {grown}")
        return levels + ranks


class Draw(Road):
    """A ten draw of a gacha that is drawn again until committed: the draw, then the commit."""

    def progress(self, records, before):
        draws = sum(row["drawCount"] for row in records.rows("UserGachaCountModel")) - sum(
            row["drawCount"] for row in before.rows("UserGachaCountModel"))
        open_draw = count(records.rows("OpenRedraw"), lambda row: row["transactionId"])
        if draws + open_draw > 1:
            raise Fault(f"{draws} draws committed, and {open_draw} open")
        return 2 * draws + open_draw

    def resume(self, records, before):
        """A draw that the server has shown, but that the game was killed before it kept, costs
        nothing and is never seen: the road begins again, and the next draw takes its place. Its
        save is kept once either copy is there, since the game reads the backup of a lost main
        file."""
        start, done = super().resume(records, before)
        return (start, 0) if self.moments(records)["shown and not kept"] else (start, done)

    def moments(self, records):
        shown = count(records.rows("OpenRedraw"), lambda row: row["transactionId"])
        main, backup = ((records.folder / folder / DRAW_SAVE).exists() for folder in SAVES)
        return {"shown and not kept": int(shown and not (main or backup)),
                "kept in the backup alone": int(backup and not main)}

    def ledger(self, records):
        # The cards are drawn at random, so what counts is how many there are; the copies also come
        # as badges, which differ with the cards.
        holdings = records.holdings()
        cards = sum(card[3] for card in holdings["cards"].values())
        return holdings["paid"], holdings["free"], cards


class Purchase(Road):
    # The store's pending purchase is finished at the next start.
    collect = Road.start + "wait open shoppaybuysetfinish\ntap OK\nwait closed shoppaybuysetfinish\n"
    watched = [*Road.watched, "StandInStore"]

    @staticmethod
    def charged(records):
        return {sale["transactionId"] for sale in records.books()["transactions"]
                if sale["isCharged"]}

    @staticmethod
    def granted(records):
        return {row["id"] for row in records.rows("PaidTransaction")}

    def progress(self, records, before):
        if not self.granted(records) <= self.charged(records):
            raise Fault(f"granted {self.granted(records)}, not charged")
        if len(self.charged(records)) > 1:
            raise Fault(f"charged {len(self.charged(records))} times for one purchase")
        return len(self.granted(records))

    def resume(self, records, before):
        if self.charged(records) - self.granted(records):
            return self.collect, 1
        return super().resume(records, before)

    def moments(self, records):
        return {"charged and not yet granted": len(self.charged(records) - self.granted(records))}

    def check_end(self, records):
        if self.charged(records) != self.granted(records):
            raise Fault(f"charged {self.charged(records)}, granted {self.granted(records)}")


class RoomSave(Road):
    def progress(self, records, before):
        return int(self.ledger(records) != self.ledger(before))

    def ledger(self, records):
        return [json.loads(row["formations"] or "{}") for row in records.rows("UserRoomPageModel")]


class BoardPost(Road):
    TEXT = "今夜もよろしくお願いします"

    def progress(self, records, before):
        posts = count(records.rows("GuildBbsModel", anyone=True),
                      lambda row: row["message"] == self.TEXT and row["playerId"] == records.player)
        if posts > 1:
            raise Fault(f"posted {posts} times")
        return posts

    def ledger(self, records):
        return [row["message"] for row in records.rows("GuildBbsModel", anyone=True)
                if row["playerId"] == records.player]


class Tutorial(Road):
    """The tutorial from a player's registration; its scripts are those that the journey of the
    tutorial plays in turn."""

    # To the title of a registered player who has the first download, with the tutorial ahead.
    REGISTER = ("tap OnClickTouchMask\ntap 同意する\ntap ダウンロード\n"
                "wait page download_content\nwait page top_main_content\n")
    ALL_CLEARED = 2046
    marked = False
    TUTORIAL_GACHA = 1008

    def __init__(self):
        self.segments = sorted((HERE.parent / "journeys" / "tutorial").glob("[0-9]*.steps"))

    def prepare(self, install):
        install.play(self.REGISTER)

    def lives(self, start, first):
        """One life: after a restart, the tutorial goes on from the start of the highest one
        cleared, which may lie in the middle of a script."""
        if first >= len(self.segments):
            return super().lives(start, first)
        return [start + "".join(f"include {segment}\n" for segment in self.segments[first:])]

    def measure(self, drive, keep):
        """Plays the whole tutorial in one life. What it grants on the way is checked at the end."""
        install = Install(drive, keep / "0")
        self.prepare(install)
        before = install.records()
        finish = install.copy_to(keep / "end")
        extent = finish.play(self.lives(self.start, 0)[0], self.watched)[1:]
        records = finish.records()
        self.check_end(records)
        return {"keep": keep, "player": install.players, "before": before, "extents": [extent],
                "ledgers": {len(self.segments): self.ledger(records)}}

    def first_segment(self, chance):
        return 0

    def progress(self, records, before):
        """The number of the highest tutorial cleared, 0 for none."""
        return max(records.one("UserModel")["tutorial"].bit_length() - 1, 0)

    def ledger(self, records):
        """What the tutorial may grant only once: free currency, and the draws of its gacha."""
        draws = sum(row.get("drawCount", 0) for row in records.rows("UserGachaCountModel")
                    if row.get("gachaId") == self.TUTORIAL_GACHA)
        return records.holdings()["free"], draws

    def check_end(self, records):
        user = records.one("UserModel")
        if user["tutorial"] != self.ALL_CLEARED or not user["tutorialCompletedAt"]:
            raise Fault(f"the tutorial ended with {user['tutorial']} cleared")


ROADS = {
    "launch": lambda: FirstLaunch("time", []),
    "download": lambda: FirstLaunch("changes", [DOWNLOADS]),
    "save": lambda: FirstLaunch("changes", SAVES),
    "story": lambda: Story("story"),
    "card": lambda: CardGrowth("card"),
    "draw": lambda: Draw("draw"),
    "purchase": lambda: Purchase("purchase"),
    "room": lambda: RoomSave("room"),
    "board": lambda: BoardPost("board"),
    "tutorial": Tutorial,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", type=pathlib.Path, help="the path of ostrel-drive")
    parser.add_argument("count", type=int, help="the number of kills on each road")
    parser.add_argument("roads", nargs="*", choices=[[], *ROADS],
                        help="the roads, all by default")
    parser.add_argument("--jobs", type=int, default=3, help="how many games run at once")
    parser.add_argument("--seed", type=int, default=os.environ.get("KILL_SEED"),
                        help="the seed of the kill points (KILL_SEED, or a new one each run)")
    options = parser.parse_args()
    drive = options.drive.resolve()
    roads = {name: ROADS[name]() for name in options.roads or ROADS}
    # Each round draws from its own seeded dice, so that a failure plays again with the same seed
    # whichever order the rounds run in.
    seed = random.SystemRandom().randrange(2**32) if options.seed is None else int(options.seed)
    print(f"kill points seeded with {seed}; KILL_SEED={seed} plays them again", flush=True)

    with tempfile.TemporaryDirectory(prefix="ostrel-kill-roads-") as keep, \
            concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        measures = {name: pool.submit(road.measure, drive, pathlib.Path(keep) / name)
                    for name, road in roads.items()}
        rounds, faults = [], 0
        for name, measured in measures.items():
            try:
                measured = measured.result()
            except Fault as fault:
                faults += 1
                print(f"the {name} road, undisturbed: {fault}", flush=True)
                continue
            rounds += [(name, pool.submit(roads[name].play_round, drive, measured,
                                          random.Random(f"{seed} {name} {index}"), index))
                       for index in range(options.count)]
        totals = collections.defaultdict(collections.Counter)
        for name, played in rounds:
            try:
                totals[name].update(played.result())
            except Fault as fault:
                totals[name]["faults"] += 1
                faults += 1
                print(f"after a kill on the {name} road: {fault}", flush=True)
    for name, counts in totals.items():
        print(f"{name}: " + ", ".join(f"{number} {what}"
                                      for what, number in sorted(counts.items())))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
