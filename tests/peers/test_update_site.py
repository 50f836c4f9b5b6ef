#!/usr/bin/python3
"""Self-test of the update-site peer: plain sockets and http.client talk to the peer process."""

import http.client
import json
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import unittest

from peer_support import make_test_ca

HERE = os.path.dirname(os.path.abspath(__file__))
PEER = os.path.join(HERE, "update_site.py")
GUARD = 20.0  # hang guard for socket reads, never a timing assertion
DATA = bytes((i * 7 + 3) % 256 for i in range(1000))


class Peer:
    def __init__(self, *extra):
        self.folder = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.folder.name, "site")
        os.makedirs(os.path.join(self.root, "sub"))
        with open(os.path.join(self.root, "a.bin"), "wb") as f:
            f.write(DATA)
        with open(os.path.join(self.root, "sub", "b.txt"), "wb") as f:
            f.write(b"hello")
        with open(os.path.join(self.folder.name, "secret.txt"), "wb") as f:
            f.write(b"outside")
        self.log = os.path.join(self.folder.name, "log.jsonl")
        self.faults = os.path.join(self.folder.name, "faults.json")
        self.process = subprocess.Popen([sys.executable, PEER, self.root, "--log", self.log,
                                         "--faults", self.faults, *extra],
                                        stdout=subprocess.PIPE, text=True)
        first = self.process.stdout.readline().split()
        assert first and first[0] == "PORT", first
        self.port = int(first[1])

    def set_faults(self, *rules):
        tmp = self.faults + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump({"rules": list(rules)}, f)
        os.replace(tmp, self.faults)

    def requests(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as f:
            return [json.loads(line) for line in f]

    def get(self, path, method="GET", headers=None):
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=GUARD)
        conn.request(method, path, headers=headers or {})
        response = conn.getresponse()
        body = response.read()
        conn.close()
        return response, body

    def raw(self, request):
        """Sends bytes as they are (no client-side path clean-up) and returns the status line."""
        with socket.create_connection(("127.0.0.1", self.port), timeout=GUARD) as s:
            s.sendall(request)
            return s.makefile("rb").readline().decode()

    def close(self):
        self.process.kill()
        self.process.wait()
        self.process.stdout.close()
        self.folder.cleanup()


class Plain(unittest.TestCase):
    def setUp(self):
        self.peer = Peer()

    def tearDown(self):
        self.peer.close()

    def test_whole_ranged_and_head(self):
        cases = [  # method, range header, status, body, content-range
            ("GET", None, 200, DATA, None),
            ("GET", "bytes=300-", 206, DATA[300:], "bytes 300-999/1000"),
            ("GET", "bytes=0-", 206, DATA, "bytes 0-999/1000"),
            ("GET", "bytes=10-19", 206, DATA[10:20], "bytes 10-19/1000"),
            ("GET", "bytes=999-", 206, DATA[999:], "bytes 999-999/1000"),
            ("GET", "bytes=1000-", 416, b"", "bytes */1000"),
            ("GET", "bytes=5000-", 416, b"", "bytes */1000"),
            ("GET", "pages=3-", 200, DATA, None),  # not a byte range: ignored
            ("HEAD", None, 200, b"", None),
        ]
        for method, rng, status, body, content_range in cases:
            with self.subTest(method=method, range=rng):
                r, got = self.peer.get("/a.bin", method, {"Range": rng} if rng else None)
                self.assertEqual(r.status, status)
                self.assertEqual(got, body)
                self.assertEqual(r.getheader("Content-Range"), content_range)
                self.assertEqual(r.getheader("Connection"), "close")
                if method == "HEAD" or status != 416:
                    self.assertEqual(r.getheader("Content-Length"),
                                     str(len(DATA) if method == "HEAD" else len(body)))
        log = self.peer.requests()
        self.assertEqual([(e["method"], e["path"], e["range"], e["status"]) for e in log],
                         [(m, "/a.bin", rng or "-", s) for m, rng, s, _, _ in cases])
        times = [e["t"] for e in log]
        self.assertEqual(times, sorted(times))

    def test_missing_and_outside_paths_are_404(self):
        for path in ["/nope.bin", "/sub", "/sub/", "/../secret.txt", "/sub/../../secret.txt",
                     "/%2e%2e/secret.txt", "/sub%2f..%2f..%2fsecret.txt", "/..%5csecret.txt"]:
            with self.subTest(path=path):
                line = self.peer.raw(b"GET " + path.encode() + b" HTTP/1.1\r\nHost: x\r\n\r\n")
                self.assertIn(" 404 ", line)
        r, body = self.peer.get("/sub/b.txt?x=1")
        self.assertEqual((r.status, body), (200, b"hello"))

    def test_status_for_first_requests_then_normal(self):
        self.peer.set_faults({"path": "/a.bin", "count": 3, "status": 503})
        statuses = [self.peer.get("/a.bin")[0].status for _ in range(5)]
        self.assertEqual(statuses, [503, 503, 503, 200, 200])
        self.assertEqual(self.peer.get("/sub/b.txt")[0].status, 200)  # other paths untouched
        # A new rule counts from 0 again; a method filter spares the other methods.
        self.peer.set_faults({"path": "*", "methods": ["HEAD"], "status": 500})
        self.assertEqual(self.peer.get("/a.bin", "HEAD")[0].status, 500)
        self.assertEqual(self.peer.get("/a.bin")[0].status, 200)
        self.assertEqual([e["status"] for e in self.peer.requests()], [503, 503, 503, 200, 200, 200, 500, 200])

    def test_ignore_range_and_no_length(self):
        self.peer.set_faults({"path": "/a.bin", "ignore_range": True, "no_length": True})
        r, body = self.peer.get("/a.bin", headers={"Range": "bytes=300-"})
        self.assertEqual((r.status, body), (200, DATA))
        self.assertIsNone(r.getheader("Content-Length"))
        self.assertIsNone(r.getheader("Content-Range"))

    def test_post_and_put_are_logged_with_their_body(self):
        boundary = "XyZ"
        form = ("--XyZ\r\nContent-Disposition: form-data; name=\"user\"\r\n\r\nbob\r\n"
                "--XyZ\r\nContent-Disposition: form-data; name=\"pic\"; filename=\"p.png\"\r\n"
                "Content-Type: image/png\r\n\r\nPNGDATA\r\n--XyZ--\r\n").encode()
        conn = http.client.HTTPConnection("127.0.0.1", self.peer.port, timeout=GUARD)
        conn.request("POST", "/upload", body=form,
                     headers={"Content-Type": "multipart/form-data; boundary=" + boundary})
        r = conn.getresponse()
        self.assertEqual((r.status, r.read()), (200, b"received %d bytes\n" % len(form)))
        conn.close()
        conn = http.client.HTTPConnection("127.0.0.1", self.peer.port, timeout=GUARD)
        conn.request("PUT", "/a.bin", body=b"12345")
        r = conn.getresponse()
        self.assertEqual((r.status, r.read()), (200, b"received 5 bytes\n"))
        conn.close()
        self.peer.set_faults({"path": "/upload", "methods": ["PUT"], "status": 507})
        conn = http.client.HTTPConnection("127.0.0.1", self.peer.port, timeout=GUARD)
        conn.request("PUT", "/upload", body=b"xy", headers={"Content-Type": "text/plain"})
        self.assertEqual(conn.getresponse().status, 507)
        conn.close()
        log = self.peer.requests()
        self.assertEqual([(e["method"], e["path"], e["status"], e["length"], e["parts"]) for e in log],
                         [("POST", "/upload", 200, len(form), ["user", "pic"]),
                          ("PUT", "/a.bin", 200, 5, []),
                          ("PUT", "/upload", 507, 2, [])])
        self.assertTrue(log[0]["content_type"].startswith("multipart/form-data"))
        self.assertEqual(log[2]["content_type"], "text/plain")
        with open(os.path.join(self.peer.root, "a.bin"), "rb") as f:
            self.assertEqual(f.read(), DATA)  # a PUT changes no file of the site

    def test_bad_fault_file_serves_normally(self):
        with open(self.peer.faults, "w") as f:
            f.write("{not json")
        self.assertEqual(self.peer.get("/a.bin")[0].status, 200)

    @staticmethod
    def get_head_and_body(s, length):
        """Sends a GET of /a.bin on the socket `s` and reads its answer up to `length` body bytes."""
        s.sendall(b"GET /a.bin HTTP/1.1\r\nHost: x\r\n\r\n")
        data = b""
        while b"\r\n\r\n" not in data or len(data.split(b"\r\n\r\n", 1)[1]) < length:
            data += s.recv(4096)
        return data

    def test_stall_holds_after_n_bytes_then_sends_the_rest(self):
        self.peer.set_faults({"path": "/a.bin", "stall_after": 100, "stall_seconds": 0.3})
        with socket.create_connection(("127.0.0.1", self.peer.port), timeout=GUARD) as s:
            data = self.get_head_and_body(s, 100)
            self.assertEqual(len(data.split(b"\r\n\r\n", 1)[1]), 100)
            s.settimeout(0.1)
            with self.assertRaises(socket.timeout):  # nothing more during the stall
                s.recv(4096)
            s.settimeout(GUARD)
            while len(data.split(b"\r\n\r\n", 1)[1]) < len(DATA):
                chunk = s.recv(4096)
                self.assertTrue(chunk)
                data += chunk
        self.assertEqual(data.split(b"\r\n\r\n", 1)[1], DATA)

    def test_cut_sends_part_of_the_body_under_the_whole_length_then_closes(self):
        self.peer.set_faults({"path": "/a.bin", "count": 1, "cut_after": 100})
        with socket.create_connection(("127.0.0.1", self.peer.port), timeout=GUARD) as s:
            s.sendall(b"GET /a.bin HTTP/1.1\r\nHost: x\r\n\r\n")
            data = b""
            while True:
                chunk = s.recv(4096)
                if not chunk:
                    break
                data += chunk
        head, body = data.split(b"\r\n\r\n", 1)
        self.assertIn(b"Content-Length: %d" % len(DATA), head)
        self.assertEqual(body, DATA[:100])
        self.assertEqual(self.peer.get("/a.bin")[1], DATA)  # the rule held once

    def test_endless_stall_ends_when_the_client_hangs_up(self):
        self.peer.set_faults({"path": "/a.bin", "count": 1, "stall_after": 0})
        s = socket.create_connection(("127.0.0.1", self.peer.port), timeout=GUARD)
        s.sendall(b"GET /a.bin HTTP/1.1\r\nHost: x\r\n\r\n")
        self.assertIn(b"200", s.recv(4096))
        s.close()
        # The next GET is not an overlap: the stalled one ended with its client.
        self.assertEqual(self.peer.get("/a.bin")[1], DATA)
        self.assertEqual([e["overlap"] for e in self.peer.requests()], [False, False])

    def test_slow_body_and_overlap_detection(self):
        self.peer.set_faults({"path": "/a.bin", "bytes_per_second": 2000})
        start = time.monotonic()
        self.assertEqual(self.peer.get("/a.bin")[1], DATA)
        self.assertGreaterEqual(time.monotonic() - start, 0.4)  # 1000 bytes at 2000/s, a lower bound
        # A GET while another is still being sent: the first is held after 100 bytes until its
        # client hangs up, so the second comes while it is sent however slow this test is.
        self.peer.set_faults({"path": "/a.bin", "count": 1, "stall_after": 100})
        with socket.create_connection(("127.0.0.1", self.peer.port), timeout=GUARD) as held:
            self.get_head_and_body(held, 100)
            self.assertEqual(self.peer.get("/a.bin")[1], DATA)
        self.assertEqual([e["overlap"] for e in self.peer.requests()], [False, False, True])
        # One after the other is never an overlap.
        self.peer.set_faults()
        self.peer.get("/a.bin")
        self.peer.get("/a.bin")
        self.assertEqual([e["overlap"] for e in self.peer.requests()][3:], [False, False])


class Tls(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ca = tempfile.TemporaryDirectory()
        make_test_ca(cls.ca.name)

    @classmethod
    def tearDownClass(cls):
        cls.ca.cleanup()

    def test_https_serves_with_the_given_certificate(self):
        d = self.ca.name
        peer = Peer("--cert", os.path.join(d, "server.pem"), "--key", os.path.join(d, "server.key"))
        try:
            context = ssl.create_default_context(cafile=os.path.join(d, "ca.pem"))
            conn = http.client.HTTPSConnection("localhost", peer.port, timeout=GUARD, context=context)
            conn.request("GET", "/a.bin", headers={"Range": "bytes=990-"})
            r = conn.getresponse()
            self.assertEqual((r.status, r.read()), (206, DATA[990:]))
            conn.close()
            # A client that does not trust the CA fails its handshake; the peer keeps serving.
            with self.assertRaises(ssl.SSLError):
                untrusting = http.client.HTTPSConnection("localhost", peer.port, timeout=GUARD,
                                                         context=ssl.create_default_context())
                untrusting.request("GET", "/a.bin")
            conn = http.client.HTTPSConnection("127.0.0.1", peer.port, timeout=GUARD, context=context)
            conn.request("HEAD", "/a.bin")
            self.assertEqual(conn.getresponse().getheader("Content-Length"), "1000")
            conn.close()
        finally:
            peer.close()


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
