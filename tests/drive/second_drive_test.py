#!/usr/bin/env python3
"""Starts the drive on a data folder, waiting for its script, and then a second drive on the same
folder: the second must say that the folder is in use, and by which process, and stop without
running a step, as a second game does.
Usage: second_drive_test.py PATH_OF_OSTREL_DRIVE"""

import os
import pathlib
import subprocess
import sys
import tempfile
import time

drive_program = sys.argv[1]
environment = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
with tempfile.TemporaryDirectory() as name:
    data = pathlib.Path(name) / "data"
    script = pathlib.Path(name) / "login.steps"
    script.write_text("include " + str(pathlib.Path.cwd() / "tests/journeys/common/login.steps") + "\n")
    drive = [drive_program, "--data-dir", data]
    # The first holds the folder while it reads its script, which comes when this closes its input.
    with subprocess.Popen(drive + ["-"], env=environment, stdin=subprocess.PIPE) as first:
        try:
            until = time.monotonic() + 60
            while not (data / "in_use.lock").exists():
                assert first.poll() is None, f"the first drive ended with {first.returncode}"
                assert time.monotonic() < until, "the first drive never took the folder"
                time.sleep(0.1)
            second = subprocess.run(drive + [script], env=environment, stderr=subprocess.PIPE,
                                    timeout=60)
            said = second.stderr.decode()
            assert second.returncode != 0, f"the second drive ran, and said {said!r}"
            assert f"{data} is in use by another game (process {first.pid})" in said, said
            assert not (data / "Database").exists(), "the second drive started a game"
            assert first.poll() is None, "the first drive stopped"
        finally:
            first.stdin.close()
            first.wait(timeout=60)
    assert first.returncode == 0, f"the first drive ended with {first.returncode}"
print("1 passed, 0 failed")
