#!/usr/bin/env python3
"""Starts the game with settings of its own whose server key is missing, empty or damaged, and with
settings that point at another program's port, while that program listens there: it must be sent
nothing, and a game that cannot go on must tell the player what mends it.
Usage: own_settings_test.py PATH_OF_OSTREL_SERVER PATH_OF_OSTREL"""

import json
import os
import pathlib
import socket
import subprocess
import sys
import tempfile
import threading
import time

server_program, game_program = sys.argv[1:3]
environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   ASAN_OPTIONS="detect_leaks=0")


class Impostor:
    """Takes a port, as any account may, and keeps whatever it is sent."""

    def __init__(self):
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.listener.settimeout(0.1)
        self.port = self.listener.getsockname()[1]
        self.received = []
        self.stopping = False
        self.thread = threading.Thread(target=self.serve)
        self.thread.start()

    def serve(self):
        while not self.stopping:
            try:
                client, _ = self.listener.accept()
            except socket.timeout:
                continue
            client.settimeout(1)
            try:
                self.received.append(client.recv(65536))
                client.sendall(b"PROOF 00\r\n")
            except OSError:
                self.received.append(b"")
            client.close()

    def stop(self):
        self.stopping = True
        self.thread.join()
        self.listener.close()


with tempfile.TemporaryDirectory() as name:
    folder = pathlib.Path(name)
    settings_file = folder / "settings.json"
    server = subprocess.Popen([server_program, "--data", folder / "server", "--client-settings",
                               settings_file], stdout=subprocess.PIPE)
    assert server.stdout.readline().startswith(b"Listening on")
    server.terminate()
    server.wait(timeout=30)
    good = json.loads(settings_file.read_text())

    impostor = Impostor()
    try:
        own_url = f"http://127.0.0.1:{impostor.port}"
        key = good["serverProofKey"]
        cases = {"a missing key": {"serverProofKey": None},
                 "an empty key": {"serverProofKey": ""},
                 "a key with a byte that is not hex": {"serverProofKey": key[:-1] + "g"},
                 "no socket": {"serverSocket": None}}
        for case, changes in cases.items():
            settings = dict(good, staticServerUrl=own_url)
            for setting, value in changes.items():
                if value is None:
                    del settings[setting]
                else:
                    settings[setting] = value
            settings_file.write_text(json.dumps(settings))
            game = subprocess.run([game_program, "--data-dir", folder, "--settings", settings_file],
                                  env=environment, stderr=subprocess.PIPE, timeout=60)
            said = game.stderr.decode()
            assert game.returncode != 0, f"{case}: the game started"
            setting = next(iter(changes))
            assert setting in said and "--client-settings" in said, f"{case}: it said {said!r}"

        # Settings that the server wrote, but pointed at the other program's port: the game goes
        # to the socket, where no server answers now, and sends the port nothing.
        settings_file.write_text(json.dumps(dict(good, staticServerUrl=own_url)))
        with subprocess.Popen([game_program, "--data-dir", folder, "--settings", settings_file],
                              env=environment) as game:
            try:
                until = time.monotonic() + 60
                while not (folder / "Database").is_dir():
                    assert game.poll() is None, f"the game ended with {game.returncode}"
                    assert time.monotonic() < until, "the game never started"
                    time.sleep(0.1)
                time.sleep(5)
                assert game.poll() is None, f"the game ended with {game.returncode}"
            finally:
                game.terminate()
                game.wait(timeout=30)
    finally:
        impostor.stop()
    assert impostor.received == [], f"the other program was sent {impostor.received!r}"
