#!/usr/bin/python3
"""Loopback update site for tests: serves one folder over HTTP (or HTTPS with --cert/--key).

  update_site.py ROOT [--port N] [--log FILE] [--faults FILE] [--cert PEM --key PEM] [--keep-alive]

Prints "PORT n" as its first stdout line (--port 0, the default, takes any free port).

GET serves a whole file (200) or, for "Range: bytes=N-" (or "bytes=N-M"), the bytes from N
(206 with "Content-Range: bytes N-END/TOTAL"); a range starting at or past the end gives 416.
HEAD answers the headers only. A missing file, a folder, or a path leaving ROOT gives 404.
Every answer carries "Connection: close" unless --keep-alive is given.
POST and PUT read the request body (Content-Length) and answer 200 with "received N bytes\n"
(N the body length) unless a fault rule gives a status; the site's files are never changed.

The log (--log) gets one JSON object per request, written before the answer:
  {"method": "GET", "path": "/a.bin", "range": "bytes=300-" or "-", "t": <monotonic seconds>,
   "status": <status sent>, "overlap": <true when another GET was still being sent>}
A GET counts as "being sent" from its request until its last body byte is written or its
client hangs up. A POST or PUT entry also has "content_type" (the header, or "-"),
"length" (the body's byte count) and "parts" (the names of a multipart/form-data body's
parts in order; [] for any other body).

The fault file (--faults) is read again for every request, so a test may rewrite it while the
peer runs. It holds {"rules": [RULE, ...]}; the first rule matching the path applies:
  "path":            the URL path ("/resversion.html"), or "*" for any path
  "methods":         optional list, e.g. ["HEAD"]; default: every method
  "count":           optional: the rule holds for the first `count` matching requests only
                     (counted per rule; a changed rule counts again from 0)
  "status":          answer this status with a short text body instead of the file
  "ignore_range":    true: answer 200 with the whole file even when a range is asked
  "no_length":       true: send no Content-Length (the body ends when the connection closes)
  "stall_after":     send this many body bytes, then hold the connection ...
  "stall_seconds":   ... for this long and then send the rest; absent: hold until the client
                     hangs up or the peer is killed
  "bytes_per_second": send the body at this pace
  "cut_after":       send this many body bytes, then close the connection (the declared
                     length stays the whole body's)
"""

import argparse
import email.parser
import email.policy
import json
import os
import select
import socket
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler

from peer_support import Server, serve, wrap_tls

CHUNK = 16384


class Site:
    """The shared state of the server: the folder, the log, the faults and the live GETs."""

    def __init__(self, root, log_path, faults_path):
        self.root = os.path.realpath(root)
        self.log_path = log_path
        self.faults_path = faults_path
        self.lock = threading.Lock()
        self.counts = {}  # rule text -> requests it matched
        self.live = {}  # id -> socket of a GET whose body is still being sent

    def resolve(self, raw_path):
        """The file a URL path names inside the root, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(raw_path).path)
        if "\0" in path or "\\" in path:
            return None
        parts = [p for p in path.split("/") if p not in ("", ".")]
        if any(p == ".." for p in parts):
            return None
        full = os.path.realpath(os.path.join(self.root, *parts))
        if os.path.commonpath([full, self.root]) != self.root or not os.path.isfile(full):
            return None
        return full

    def rule_for(self, method, path):
        """The fault rule that applies to this request (counting it), or an empty one."""
        if not self.faults_path or not os.path.exists(self.faults_path):
            return {}
        try:
            with open(self.faults_path, encoding="utf-8") as f:
                rules = json.load(f).get("rules", [])
        except (OSError, ValueError) as e:
            print("update_site: bad fault file: %s" % e, file=sys.stderr, flush=True)
            return {}
        for rule in rules:
            if rule.get("path") not in ("*", path):
                continue
            if "methods" in rule and method not in rule["methods"]:
                continue
            key = json.dumps(rule, sort_keys=True)
            with self.lock:
                seen = self.counts.get(key, 0)
                self.counts[key] = seen + 1
            if "count" in rule and seen >= rule["count"]:
                continue
            return rule
        return {}

    def log(self, entry):
        if not self.log_path:
            return
        with self.lock:
            with open(self.log_path, "a", encoding="utf-8") as f:
                f.write(json.dumps(entry) + "\n")

    def begin_transfer(self, key, sock):
        """Registers a GET; true when another one is still being sent."""
        with self.lock:
            others = [s for k, s in self.live.items() if k != key and not hung_up(s)]
            self.live[key] = sock
            return bool(others)

    def end_transfer(self, key):
        with self.lock:
            self.live.pop(key, None)


def hung_up(sock):
    """True when the client closed its side (an end of stream or a reset is waiting)."""
    try:
        readable, _, _ = select.select([sock], [], [], 0)
        if not readable:
            return False
        if isinstance(sock, ssl.SSLSocket):
            # A client sends nothing while it reads an answer: what arrives is its close alert.
            return True
        return sock.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT) == b""
    except (BlockingIOError, InterruptedError):
        return False
    except (OSError, ValueError):
        return True


def form_part_names(content_type, body):
    """The part names of a multipart/form-data body, in order; [] for another body."""
    if not content_type.lower().startswith("multipart/form-data"):
        return []
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode("latin-1") + b"\r\n\r\n" + body)
    if not message.is_multipart():
        return []
    return [part.get_param("name", header="content-disposition") or "" for part in message.iter_parts()]


def parse_range(header, size):
    """(start, end) for "bytes=N-" / "bytes=N-M", "past" when N >= size, None when absent or bad."""
    if not header or not header.startswith("bytes="):
        return None
    spec = header[len("bytes="):].strip()
    if "," in spec or "-" not in spec:
        return None
    first, last = spec.split("-", 1)
    if not first.isdigit() or (last and not last.isdigit()):
        return None
    start = int(first)
    if start >= size:
        return "past"
    end = min(int(last), size - 1) if last else size - 1
    if end < start:
        return None
    return start, end


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "UpdateSitePeer/1"

    def log_message(self, *args):  # keep stderr for real problems
        pass

    def setup(self):
        wrap_tls(self)
        super().setup()

    def do_HEAD(self):
        self.answer(head=True)

    def do_GET(self):
        self.answer(head=False)

    def do_POST(self):
        self.receive("POST")

    def do_PUT(self):
        self.receive("PUT")

    def receive(self, method):
        """A POST or PUT: reads the body, logs it and answers its length (or the fault's status)."""
        site = self.server.site
        try:
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length > 0 else b""
        except (ValueError, OSError):
            self.close_connection = True
            return
        content_type = self.headers.get("Content-Type") or "-"
        rule = site.rule_for(method, urllib.parse.urlsplit(self.path).path)
        status = int(rule["status"]) if "status" in rule else 200
        answer = ("status %d\n" % status if "status" in rule else "received %d bytes\n" % len(body)).encode()
        site.log({"method": method, "path": self.path, "range": "-", "t": time.monotonic(), "overlap": False,
                  "status": status, "content_type": content_type, "length": len(body),
                  "parts": form_part_names(content_type, body)})
        try:
            self.send_response(status)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(answer)))
            if not self.server.keep_alive:
                self.send_header("Connection", "close")
                self.close_connection = True
            self.end_headers()
            self.wfile.write(answer)
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, socket.timeout):
            self.close_connection = True

    def answer(self, head):
        site = self.server.site
        method = "HEAD" if head else "GET"
        range_header = self.headers.get("Range")
        rule = site.rule_for(method, urllib.parse.urlsplit(self.path).path)
        key = id(self)
        overlap = False if head else site.begin_transfer(key, self.connection)
        try:
            self.respond(site, method, head, range_header, rule, overlap)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, socket.timeout):
            self.close_connection = True
        finally:
            if not head:
                site.end_transfer(key)

    def respond(self, site, method, head, range_header, rule, overlap):
        entry = {"method": method, "path": self.path, "range": range_header or "-",
                 "t": time.monotonic(), "overlap": overlap}
        headers = []
        if "status" in rule:
            status = int(rule["status"])
            body = ("status %d\n" % status).encode()
        else:
            full = site.resolve(self.path)
            if full is None:
                status, body = 404, b"not found\n"
            else:
                with open(full, "rb") as f:
                    data = f.read()
                wanted = None if rule.get("ignore_range") else parse_range(range_header, len(data))
                if wanted == "past":
                    status, body = 416, b""
                    headers.append(("Content-Range", "bytes */%d" % len(data)))
                elif wanted is not None:
                    start, end = wanted
                    status, body = 206, data[start:end + 1]
                    headers.append(("Content-Range", "bytes %d-%d/%d" % (start, end, len(data))))
                else:
                    status, body = 200, data
                headers.append(("Accept-Ranges", "bytes"))
                headers.append(("Content-Type", "application/octet-stream"))
        entry["status"] = status
        site.log(entry)

        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        no_length = rule.get("no_length", False)
        if not no_length:
            self.send_header("Content-Length", str(len(body)))
        if no_length or not self.server.keep_alive:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        self.wfile.flush()
        if not head:
            self.send_body(body, rule)

    def send_body(self, body, rule):
        if rule.get("cut_after") is not None:
            body = body[:int(rule["cut_after"])]
            self.close_connection = True
        stall_after = rule.get("stall_after")
        pace = rule.get("bytes_per_second")
        step = CHUNK if not pace else max(1, int(pace) // 20)
        sent = 0
        while sent < len(body):
            if stall_after is not None and sent == stall_after:
                self.stall(rule.get("stall_seconds"))
                stall_after = None
            end = min(len(body), sent + step)
            if stall_after is not None and sent < stall_after:
                end = min(end, stall_after)
            if end == len(body):
                # The last piece: from here the client may go on while this thread ends.
                self.server.site.end_transfer(id(self))
            self.wfile.write(body[sent:end])
            self.wfile.flush()
            piece = end - sent
            sent = end
            if pace and sent < len(body):
                time.sleep(piece / float(pace))
        if stall_after is not None and sent == stall_after:
            self.stall(rule.get("stall_seconds"))

    def stall(self, seconds):
        """Holds the connection, watching for the client to hang up."""
        deadline = None if seconds is None else time.monotonic() + float(seconds)
        while deadline is None or time.monotonic() < deadline:
            if hung_up(self.connection):
                raise ConnectionResetError("client hung up during the stall")
            time.sleep(0.01)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("root")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--log")
    parser.add_argument("--faults")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--keep-alive", action="store_true")
    args = parser.parse_args()

    server = Server(("127.0.0.1", args.port), Handler)
    server.site = Site(args.root, args.log, args.faults)
    server.keep_alive = args.keep_alive
    serve(server, args.cert, args.key)


if __name__ == "__main__":
    main()
