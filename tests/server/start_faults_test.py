#!/usr/bin/env python3
"""Starts ostrel-server on a data folder whose players' file it may not write, and on a full disk:
each start has to stop at once and say what is wrong and where, rather than start and fail every
request as a broken server. Usage: start_faults_test.py PATH_OF_OSTREL_SERVER [--on-a-full-disk]"""

import os
import pathlib
import select
import subprocess
import sys
import tempfile
import time

NOBODY = 65534


def check_refused(server, data, *says, as_nobody=False):
    command = [server, "--data", str(data)]
    # The owner of the folder may write anything in it; as root, so would the server.
    if as_nobody:
        command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] + command
    with subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE) as run:
        ready, _, _ = select.select([run.stdout], [], [], 60)
        line = run.stdout.readline() if ready else b""
        if run.poll() is None:
            run.kill()
        said = run.communicate()[1].decode()
    assert not line, f"it started, and said {line!r} {said!r}"
    for part in says:
        assert part in said, f"it said {said!r}, not {part!r}"


def first_ready(server, data):
    with subprocess.Popen([server, "--data", str(data)], stdout=subprocess.PIPE) as first:
        assert first.stdout.readline().startswith(b"Listening on")
        # Once it has begun to wait for a stop, which then lets it close its files.
        time.sleep(0.5)
        first.terminate()


def on_a_full_disk(server):
    # A disk of its own, in a mount namespace of this process alone.
    with tempfile.TemporaryDirectory() as name:
        disk = pathlib.Path(name)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16m", "tmpfs", disk], check=True)
        try:
            data = disk / "server"
            first_ready(server, data)
            with open(disk / "filler", "wb", buffering=0) as filler:
                try:
                    while True:
                        filler.write(b"\1" * 4096)
                except OSError:
                    pass
            check_refused(server, data, str(data / "players.db"), "No space left on device")
        finally:
            subprocess.run(["umount", "--lazy", disk], check=True)


def on_a_read_only_file(server):
    with tempfile.TemporaryDirectory() as name:
        data = pathlib.Path(name) / "server"
        first_ready(server, data)
        as_nobody = os.geteuid() == 0
        if as_nobody:
            os.chmod(name, 0o755)
            for place in [data, *data.rglob("*")]:
                os.chown(place, NOBODY, NOBODY)
        os.chmod(data / "players.db", 0o400)
        check_refused(server, data, str(data / "players.db"), "readonly", as_nobody=as_nobody)


if sys.argv[2:] == ["--on-a-full-disk"]:
    on_a_full_disk(sys.argv[1])
else:
    on_a_read_only_file(sys.argv[1])
    # Mounting a disk needs a mount namespace, and for a user other than root a user namespace too.
    subprocess.run(["unshare", "--mount", "--map-root-user", sys.executable, __file__, sys.argv[1],
                    "--on-a-full-disk"], check=True)
    print("2 passed, 0 failed")
