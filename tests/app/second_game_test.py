#!/usr/bin/env python3
"""Starts the game on a data folder, as ./run does, and then a second game on the same folder: the
second must say that the folder is in use, and by which process, in its window until that is
closed, as well as on stderr, and leave the first game alone.
Usage: second_game_test.py PATH_OF_OSTREL_SERVER PATH_OF_OSTREL"""

import os
import pathlib
import select
import signal
import subprocess
import sys
import tempfile
import time


def first_line(stream, seconds):
    ready, _, _ = select.select([stream], [], [], seconds)
    return stream.readline() if ready else b""


server_program, game_program = sys.argv[1:3]
# A game stopped by a signal leaves the display library's memory to the system.
environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   ASAN_OPTIONS="detect_leaks=0")
with tempfile.TemporaryDirectory() as name:
    data = pathlib.Path(name)
    settings = data / "settings.json"
    game = [game_program, "--data-dir", data, "--settings", settings]
    with subprocess.Popen([server_program, "--data", data / "server", "--client-settings", settings],
                          stdout=subprocess.PIPE) as server:
        try:
            line = first_line(server.stdout, 60)
            assert line.startswith(b"Listening on"), f"the server said {line!r}"
            with subprocess.Popen(game, env=environment) as first:
                try:
                    # Its saves are there once it has started.
                    until = time.monotonic() + 60
                    while not (data / "Database").is_dir():
                        assert first.poll() is None, f"the first game ended with {first.returncode}"
                        assert time.monotonic() < until, "the first game never started"
                        time.sleep(0.1)

                    with subprocess.Popen(game, env=environment, stderr=subprocess.PIPE) as second:
                        try:
                            said = first_line(second.stderr, 30).decode()
                            assert f"{data} is in use by another game (process {first.pid})" in said, said
                            # Its window tells the player, who closes it.
                            time.sleep(2)
                            assert second.poll() is None, (
                                f"the second game ended with {second.returncode} before its window "
                                "was closed")
                            second.send_signal(signal.SIGTERM)
                            second.wait(timeout=30)
                        finally:
                            if second.poll() is None:
                                second.kill()
                    assert second.returncode != 0, "the second game ran"
                    assert first.poll() is None, "the first game stopped"
                finally:
                    first.terminate()
                    first.wait(timeout=30)
        finally:
            server.terminate()
            server.wait(timeout=30)
print("1 passed, 0 failed")
