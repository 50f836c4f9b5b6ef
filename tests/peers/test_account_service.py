#!/usr/bin/python3
"""Self-test of the account-service peer: http.client talks to the peer process."""

import http.client
import json
import os
import ssl
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

from peer_support import make_test_ca

HERE = os.path.dirname(os.path.abspath(__file__))
PEER = os.path.join(HERE, "account_service.py")
GUARD = 20.0  # hang guard for socket reads, never a timing assertion

SCENARIO = {
    "accounts": {"ann": "p&w=1+ é"},
    "sdk": {"u1": "tok"},
    "account_id": 42,
    "session": "S-1",
    "token": "T-1",
    "rule": 1,
    "last_server": {"ID": 3, "LogicName": "Three"},
    "servers": [{"ID": 1}, {"ID": 2}],
    "characters": [{"ServerID": 2, "CharacterName": "Cat"}],
    "announcements": [{"id": 1, "content": "hello"}],
    "gm_site": "gm.example:8443",
    "gm_answer_hex": "01",
}


class Peer:
    def __init__(self, scenario, *extra):
        self.folder = tempfile.TemporaryDirectory()
        self.scenario_path = os.path.join(self.folder.name, "scenario.json")
        self.log = os.path.join(self.folder.name, "log.jsonl")
        self.write(scenario)
        self.process = subprocess.Popen([sys.executable, PEER, self.scenario_path, "--log", self.log, *extra],
                                        stdout=subprocess.PIPE, text=True)
        first = self.process.stdout.readline().split()
        assert first and first[0] == "PORT", first
        self.port = int(first[1])
        second = self.process.stdout.readline().split()
        assert second and second[0] == "HTTP_PORT", second
        self.http_port = int(second[1])

    def write(self, scenario):
        tmp = self.scenario_path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(scenario, f)
        os.replace(tmp, self.scenario_path)

    def requests(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as f:
            return [json.loads(line) for line in f]

    def call(self, method, path, fields=None, connection=None, port=None):
        conn = connection or http.client.HTTPConnection("127.0.0.1", port or self.port, timeout=GUARD)
        body = urllib.parse.urlencode(fields or []) if method == "POST" else None
        headers = {"Content-Type": "application/x-www-form-urlencoded"} if method == "POST" else {}
        conn.request(method, path, body=body, headers=headers)
        response = conn.getresponse()
        data = response.read()
        conn.close()
        return response.status, data

    def close(self):
        self.process.kill()
        self.process.wait()
        self.process.stdout.close()
        self.folder.cleanup()


class Pages(unittest.TestCase):
    def setUp(self):
        self.peer = Peer(SCENARIO)

    def tearDown(self):
        self.peer.close()

    def test_sign_in_answers_and_logs_no_secret(self):
        status, body = self.peer.call("POST", "/VerifyAccount.html", [("account", "ann"), ("password", "p&w=1+ é")])
        self.assertEqual(status, 200)
        self.assertIn(b'"Rule":1', body)
        reply = json.loads(body)
        self.assertEqual((reply["error"], reply["AccountID"], reply["Session"], reply["Token"]), (0, 42, "S-1", "T-1"))
        self.assertEqual(reply["LastLoginGsInfo"]["ID"], 3)
        _, body = self.peer.call("POST", "/VerifyAccount.html", [("account", "ann"), ("password", "nope")])
        self.assertEqual(json.loads(body)["error"], 5)
        _, body = self.peer.call("POST", "/SDK/VN/VerifyAccount.html", [("uid", "u1"), ("token", "tok")])
        self.assertEqual(json.loads(body)["error"], 0)
        log = self.peer.requests()
        self.assertEqual(log[0]["fields"], [["account", "ann"], ["password", True]])
        self.assertEqual(log[0]["content_type"], "application/x-www-form-urlencoded")
        self.assertEqual(log[1]["fields"], [["account", "ann"], ["password", False]])
        self.assertEqual(log[2]["fields"], [["uid", "u1"], ["token", True]])
        with open(self.peer.log, encoding="utf-8") as f:
            self.assertNotIn("p&w", f.read())

    def test_session_pages_registration_and_gm(self):
        _, body = self.peer.call("POST", "/GetServerList.html", [("session", "S-1")])
        self.assertEqual([s["ID"] for s in json.loads(body)["ServerList"]], [1, 2])
        _, body = self.peer.call("POST", "/GetAccountCharaters.html", [("session", "bad"), ("gsid", "0")])
        self.assertEqual(json.loads(body)["error"], 8)
        _, body = self.peer.call("POST", "//GetAlliances.html")
        self.assertEqual(json.loads(body)["HttpAlliances"][0]["content"], "hello")
        _, body = self.peer.call("POST", "/RegisterAccount.html", [("account", "bob"), ("password", "x")])
        self.assertEqual(json.loads(body), {"error": 0, "message": "", "AccountID": 1043})
        _, body = self.peer.call("POST", "/RegisterAccount.html", [("account", "bob"), ("password", "x")])
        self.assertEqual(json.loads(body)["error"], 6)
        _, body = self.peer.call("POST", "/VerifyAccount.html", [("account", "bob"), ("password", "x")])
        self.assertEqual(json.loads(body)["error"], 0)
        self.assertEqual(self.peer.call("GET", "/GetConfig.html")[1], b'{"GMWebSite":"gm.example:8443"}')
        self.assertEqual(self.peer.call("GET", "/CheckAllowGM.html?playerId=9")[1], b"\x01")
        self.assertEqual(self.peer.call("GET", "/Other.html")[0], 404)
        paths = [r["path"] for r in self.peer.requests()]
        self.assertIn("//GetAlliances.html", paths)
        self.assertIn("/CheckAllowGM.html?playerId=9", paths)

    def test_faults_by_path(self):
        scenario = dict(SCENARIO, faults=[
            {"path": "/VerifyAccount.html", "count": 1, "status": 500},
            {"path": "/GetServerList.html", "error": 7},
            {"path": "/GetAccountCharaters.html", "body": "not json"},
            {"path": "/GetConfig.html", "delay": 0.3},
        ])
        self.peer.write(scenario)
        self.assertEqual(self.peer.call("POST", "/VerifyAccount.html", [("account", "ann")])[0], 500)
        self.assertEqual(self.peer.call("POST", "/VerifyAccount.html", [("account", "ann")])[0], 200)
        self.assertEqual(json.loads(self.peer.call("POST", "/GetServerList.html")[1])["error"], 7)
        self.assertEqual(self.peer.call("POST", "/GetAccountCharaters.html")[1], b"not json")
        start = time.monotonic()
        self.assertEqual(self.peer.call("GET", "/GetConfig.html")[0], 200)
        self.assertGreaterEqual(time.monotonic() - start, 0.3)

    def test_gm_purchase_and_complaint_pages(self):
        self.assertEqual(self.peer.call("GET", "/GM.html?cmd=KillAll&args=&gsId=7&playerId=291"), (200, b"done"))
        self.assertEqual(self.peer.call("GET", "/Purchase/QIR.html?order=O%261&buyPrice=600")[1], b"All Is OK!")
        # The complaint is served on the plain port only, and only the complaint there.
        self.assertEqual(self.peer.call("GET", "/admin/SendComplaint?cType=1")[0], 404)
        self.assertEqual(self.peer.call("GET", "/GM.html?cmd=x", port=self.peer.http_port)[0], 404)
        complaint = "/admin/SendComplaint?cType=1&content=a%26b%3D%C3%A9+c&playerName="
        self.assertEqual(self.peer.call("GET", complaint, port=self.peer.http_port), (200, b'{"msg":"ok"}'))
        log = self.peer.requests()
        self.assertEqual(log[0]["query"], [["cmd", "KillAll"], ["args", ""], ["gsId", "7"], ["playerId", "291"]])
        self.assertEqual(log[1]["query"], [["order", "O&1"], ["buyPrice", "600"]])
        self.assertEqual(log[4]["path"], complaint)
        self.assertEqual(log[4]["scheme"], "http")
        self.assertEqual(log[4]["query"], [["cType", "1"], ["content", "a&b=é+c"], ["playerName", ""]])

    def test_redirect_and_close_faults(self):
        self.peer.write(dict(SCENARIO, gm_reply="ran", faults=[
            {"path": "/GM.html", "count": 1, "status": 302, "location": "/GM.html?moved=1"},
            {"path": "/admin/SendComplaint", "close": True},
        ]))
        conn = http.client.HTTPConnection("127.0.0.1", self.peer.port, timeout=GUARD)
        conn.request("GET", "/GM.html?cmd=a")
        response = conn.getresponse()
        self.assertEqual((response.status, response.getheader("Location")), (302, "/GM.html?moved=1"))
        conn.close()
        self.assertEqual(self.peer.call("GET", "/GM.html?cmd=a")[1], b"ran")
        with self.assertRaises((http.client.RemoteDisconnected, ConnectionError)):
            self.peer.call("GET", "/admin/SendComplaint?cType=0", port=self.peer.http_port)


class Tls(unittest.TestCase):
    def test_https_with_the_given_certificate(self):
        with tempfile.TemporaryDirectory() as d:
            make_test_ca(d, serial="9")
            peer = Peer(SCENARIO, "--cert", os.path.join(d, "server.pem"), "--key", os.path.join(d, "server.key"))
            try:
                context = ssl.create_default_context(cafile=os.path.join(d, "ca.pem"))
                conn = http.client.HTTPSConnection("127.0.0.1", peer.port, timeout=GUARD, context=context)
                status, body = peer.call("GET", "/GetConfig.html", connection=conn)
                self.assertEqual((status, json.loads(body)["GMWebSite"]), (200, "gm.example:8443"))
            finally:
                peer.close()


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
