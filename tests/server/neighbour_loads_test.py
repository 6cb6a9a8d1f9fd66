#!/usr/bin/env python3
"""Floods the port of ostrel-server from another account of the machine, in one of three ways that
once kept the game from its server, while the game's requests go over its socket: every one of them
must be answered within a second, and the other account cannot reach the socket at all.
  full    connections that each send a head and most of a body of 1 MiB, and hold it
  silent  connections that send nothing, opened again as fast as they are closed
  huge    heads of a body of 64 MiB, whose body then comes as fast as it goes
Usage: neighbour_loads_test.py PATH_OF_OSTREL_SERVER full|silent|huge"""

import http.client
import json
import os
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

CLIENTS = 2000
FLOOD_SECONDS = 8
# The flood has filled the server's bounds by then.
SETTLE_SECONDS = 2
MOST_ANSWER_SECONDS = 1.0

# Run by the other account: opens CLIENTS connections to the port and keeps them busy in one way.
FLOOD = r"""
import errno, selectors, socket, sys, time
port, way, clients, seconds = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), float(sys.argv[4])
try:
    socket.socket(socket.AF_UNIX).connect(sys.argv[5])
    print("reached the socket", flush=True)
except OSError as error:
    print(f"kept from the socket: {errno.errorcode.get(error.errno, error.errno)}", flush=True)
head = {
    "full": b"POST /api/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1048576\r\n\r\n",
    "silent": b"",
    "huge": b"POST /api/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 67108864\r\n\r\n",
}[way]
body = b"x" * 65536
# What each has still to send: a whole body of 1 MiB less one byte, held; or 64 MiB.
left = {"full": 1048575, "silent": 0, "huge": 67108864}[way]
sockets = {}
until = time.monotonic() + seconds

def open_one():
    client = socket.socket()
    client.setblocking(False)
    try:
        client.connect(("127.0.0.1", port))
    except BlockingIOError:
        pass
    except OSError:
        client.close()
        return
    sockets[client] = [head, left]

while time.monotonic() < until:
    # Those that the server has closed are opened again, as fast as they go.
    while len(sockets) < clients and time.monotonic() < until:
        open_one()
    for client, state in list(sockets.items()):
        try:
            if state[0]:
                state[0] = state[0][client.send(state[0]):]
            elif state[1] > 0:
                state[1] -= client.send(body[:min(len(body), state[1])])
        except BlockingIOError:
            pass
        except OSError:
            client.close()
            del sockets[client]
    time.sleep(0.001)
print(f"held {len(sockets)} connections", flush=True)
"""


class GameConnection(http.client.HTTPConnection):
    def __init__(self, path):
        super().__init__("localhost", timeout=5)
        self.socket_path = path

    def connect(self):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(5)
        self.sock.connect(self.socket_path)


def ask(socket_path, method, path, body=None):
    """The status and the seconds that the answer took."""
    start = time.monotonic()
    connection = GameConnection(socket_path)
    try:
        connection.request(method, path, body, {"Content-Type": "text/plain"})
        reply = connection.getresponse()
        reply.read()
        return reply.status, time.monotonic() - start
    finally:
        connection.close()


def as_another_account():
    """How to run a program as an account that is not this one; none when this one cannot."""
    if os.geteuid() != 0 or not shutil.which("setpriv"):
        return None
    return ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]


def play_beside(socket_path, way):
    requests = [("GET", "/app/client/prod/1.0.0/setting.json", None, 200),
                ("GET", "/assets/1/Android/catalog.bytes", None, 200),
                ("GET", "/master/1/all.bytes", None, 200),
                # Not a request that the server can read: it says so at once.
                ("POST", "/api/user/info", b"x", 400)]
    slowest = 0
    count = 0
    until = time.monotonic() + FLOOD_SECONDS - SETTLE_SECONDS - 1
    while time.monotonic() < until:
        for method, path, body, status in requests:
            got, seconds = ask(socket_path, method, path, body)
            assert got == status, f"{way}: {path} was answered with {got}"
            assert seconds < MOST_ANSWER_SECONDS, f"{way}: {path} took {seconds:.2f} s"
            slowest = max(slowest, seconds)
            count += 1
        time.sleep(0.05)
    return count, slowest


other = as_another_account()
with tempfile.TemporaryDirectory() as name:
    folder = pathlib.Path(name)
    command = [sys.argv[1], "--data", folder / "server", "--client-settings", folder / "settings.json"]
    with subprocess.Popen(command, stdout=subprocess.PIPE) as server:
        try:
            line = server.stdout.readline()
            port = int(re.search(rb"127\.0\.0\.1:(\d+)", line)[1])
            socket_path = json.loads((folder / "settings.json").read_text())["serverSocket"]
            print("the floods come from", "the account nobody" if other else "this account, "
                  "which may reach the socket: only the port is flooded")
            for way in sys.argv[2:3]:
                flood = subprocess.Popen(
                    (other or []) + [sys.executable, "-c", FLOOD, str(port), way, str(CLIENTS),
                                     str(FLOOD_SECONDS), socket_path],
                    stdout=subprocess.PIPE, text=True)
                try:
                    said = flood.stdout.readline().strip()
                    if other:
                        assert said == "kept from the socket: EACCES", f"the other account: {said}"
                    time.sleep(SETTLE_SECONDS)
                    count, slowest = play_beside(socket_path, way)
                    flood.wait(timeout=FLOOD_SECONDS + 30)
                    held = flood.stdout.read().strip()
                    print(f"{way}: {held}; the game's {count} requests took at most {slowest:.3f} s")
                finally:
                    if flood.poll() is None:
                        flood.kill()
        finally:
            server.terminate()
    assert server.returncode == 0, f"the server ended with {server.returncode}"
