#!/usr/bin/env python3
"""Starts ostrel-server as ./run does, on a data folder whose kept seeds are a FIFO, and stops it
while silent connections and a half-sent request are open: it must say that it listens, and stop at
once on SIGTERM. Then starts it again while another program holds its database, which keeps it
from being ready for a while: a SIGTERM meanwhile must end it at once, not once it has given up.
Usage: stop_test.py PATH_OF_OSTREL_SERVER"""

import os
import pathlib
import re
import select
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time


def first_line(stream, seconds):
    ready, _, _ = select.select([stream], [], [], seconds)
    return stream.readline() if ready else b""


with tempfile.TemporaryDirectory() as name:
    folder = pathlib.Path(name)
    (folder / "server").mkdir(mode=0o700)
    os.mkfifo(folder / "server/client_save_seeds.json", 0o600)
    command = [sys.argv[1], "--data", folder / "server",
               "--client-settings", folder / "settings.json"]
    with subprocess.Popen(command, stdout=subprocess.PIPE) as server:
        try:
            line = first_line(server.stdout, 30)
            assert line.startswith(b"Listening on http://127.0.0.1:"), f"it said {line!r}"
            port = int(re.search(rb"127\.0\.0\.1:(\d+)", line)[1])
            clients = [socket.create_connection(("127.0.0.1", port)) for _ in range(20)]
            for _ in range(20):
                clients.append(socket.socket(socket.AF_UNIX, socket.SOCK_STREAM))
                clients[-1].connect(str(folder / "server/game.sock"))
            clients[-1].sendall(b"POST /api/user/info HTTP/1.1\r\nContent-Length: 10\r\n\r\nhalf")
            time.sleep(0.1)

            start = time.monotonic()
            server.send_signal(signal.SIGTERM)
            server.wait(timeout=10)
            took = time.monotonic() - start
            assert server.returncode == 0, f"it ended with {server.returncode}"
            assert took < 2, f"it took {took:.1f} s to stop"
        finally:
            if server.poll() is None:
                server.kill()
    assert (folder / "server/client_save_seeds.json").is_file()

    # A database in the journal mode of other programs, held by one of them: the server waits for
    # it, and would start or fail only once its wait runs out.
    holder = sqlite3.connect(folder / "server/players.db", isolation_level=None)
    holder.execute("PRAGMA journal_mode = DELETE")
    holder.execute("BEGIN EXCLUSIVE")
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE) as server:
        try:
            time.sleep(1)
            assert server.poll() is None, "it did not wait for the database"
            start = time.monotonic()
            server.send_signal(signal.SIGTERM)
            server.wait(timeout=10)
            took = time.monotonic() - start
            said = server.stderr.read()
            assert took < 0.5, f"it took {took:.1f} s to stop while it started, and said {said!r}"
            assert b"before it was ready" in said, f"it said {said!r}"
        finally:
            if server.poll() is None:
                server.kill()
    holder.close()
