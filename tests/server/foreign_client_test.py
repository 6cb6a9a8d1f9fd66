#!/usr/bin/env python3
"""Logs in to ostrel-server with a client that shares no code with it, so that a mistake made on
both sides of the protocol cannot hide. Usage: foreign_client_test.py PATH_OF_OSTREL_SERVER"""

import base64
import gzip
import hashlib
import hmac
import http.client
import itertools
import json
import pathlib
import socket
import struct
import subprocess
import sys
import tempfile
import urllib.parse
import uuid
import xml.etree.ElementTree as xml

DEVICE_ID = "0123456789abcdef0123456789abcdef01234567"
# The game's traffic goes over the server's socket: where it lies, and the origin that it serves.
route = {}


class LocalConnection(http.client.HTTPConnection):
    def __init__(self, path):
        super().__init__("localhost")
        self.socket_path = path

    def connect(self):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(self.socket_path)


def fetch(url, data=None):
    assert url.startswith(route["origin"] + "/"), url
    parts = urllib.parse.urlsplit(url)
    connection = LocalConnection(route["socket"])
    try:
        connection.request("POST" if data is not None else "GET", parts.path, data,
                           {"Content-Type": "text/plain"})
        reply = connection.getresponse()
        assert reply.status == 200, f"{url}: {reply.status}"
        return reply.read()
    finally:
        connection.close()


def b64(data):
    return base64.b64encode(data).decode()


def swap_halves(text):
    return text[len(text) // 2:] + text[:len(text) // 2]


def aes(direction, data, iv_seed, key_seed):
    iv, key = (hashlib.sha256(seed.encode()).hexdigest() for seed in (iv_seed, key_seed))
    return subprocess.check_output(
        ["openssl", "enc", direction, "-aes-256-cbc", "-iv", iv[:32], "-K", key], input=data)


def rsa(data, key_xml):
    modulus, exponent = (
        int.from_bytes(base64.b64decode(xml.fromstring(key_xml).findtext(name)), "big")
        for name in ("Modulus", "Exponent"))
    padded = b"\0\2" + b"\1" * (256 - 3 - len(data)) + b"\0" + data
    return pow(int.from_bytes(padded, "big"), exponent, modulus).to_bytes(256, "big")


def xor(data, key):
    return bytes(a ^ b for a, b in zip(data, itertools.cycle(key)))


def sign(key, text):
    return b64(hmac.digest(key, text.encode(), "sha1"))


def post(api_url, path, **common):
    body = aes("-e", b"{}", DEVICE_ID, swap_halves(DEVICE_ID))
    envelope = json.dumps({"c": {"deviceId": DEVICE_ID, **common}, "d": b64(body)})
    prefix = b64(str(uuid.uuid4()).encode())[:32]
    wire = prefix + b64(aes("-e", envelope.encode(), prefix[1::2], swap_halves(prefix[::2])))

    reply = fetch(f"{api_url}/{path}", wire.encode()).decode()
    prefix, payload = reply[:32], base64.b64decode(reply[32:])
    envelope = json.loads(aes("-d", payload, prefix[1::2], swap_halves(prefix[::2])))
    assert envelope["c"]["r"] == 0, envelope["c"]
    body = aes("-d", base64.b64decode(envelope["d"]), DEVICE_ID, swap_halves(DEVICE_ID))
    return envelope["c"], json.loads(body)


def read_archive(data):
    texts = []
    while data:
        end = 8 + struct.unpack_from("<i", data)[0]
        texts.append(data[8:end].decode())
        data = data[end:]
    return dict(zip(texts[::2], texts[1::2]))


def log_in(api_url, key_xml):
    guid = uuid.uuid4().hex.encode()
    common, answer = post(api_url, "user/register", maskData=b64(rsa(guid, key_xml)))
    common_key = xor(base64.b64decode(common["authorizationKey"]), guid)
    player_id = answer["user"]["playerId"]
    player = {"playerId": player_id, "authorization": sign(common_key, player_id)}

    guid = uuid.uuid4().hex.encode()
    common, _ = post(api_url, "session/create", maskData=b64(rsa(guid, key_xml)), **player)
    session_key = xor(xor(base64.b64decode(common["sessionKey"]), common_key), guid)
    assert common_key.isascii() and session_key.isascii()
    signature = sign(session_key, "user/info-1")
    return post(api_url, "user/info", requestId="1", signature=signature, **player)[1]


def play(folder):
    settings_file = folder / "settings.json"
    assert settings_file.stat().st_mode & 0o077 == 0
    settings = json.loads(settings_file.read_text())
    static_url = settings["staticServerUrl"]
    route.update(origin=static_url, socket=settings["serverSocket"])
    urls = json.loads(fetch(f"{static_url}/app/client/prod/1.0.0/setting.json"))
    versions = post(urls["apiServerUrl"], "resource/get")[1]["client_version"][0]

    archive = fetch(f"{urls['masterDataUrl']}/{versions['masterVersion']}/all.bytes")
    cards = json.loads(read_archive(gzip.decompress(archive))["/card"])["data"]
    assets_url = f"{urls['resourceUrl']}/{versions['resourceVersion']}/Android"
    assert json.loads(gzip.decompress(fetch(f"{assets_url}/catalog.bytes")))

    info = log_in(urls["apiServerUrl"], (folder / "server/public_key.xml").read_text())
    owned = {card["cardId"] for card in info["user_card"]}
    assert owned and owned <= {card["id"] for card in cards}


with tempfile.TemporaryDirectory() as name:
    folder = pathlib.Path(name)
    command = [sys.argv[1], "--data", folder / "server",
               "--client-settings", folder / "settings.json"]
    with subprocess.Popen(command, stdout=subprocess.PIPE) as server:
        try:
            assert server.stdout.readline().startswith(b"Listening on http://127.0.0.1:")
            play(folder)
        finally:
            server.terminate()
    assert server.returncode == 0
