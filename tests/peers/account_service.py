#!/usr/bin/python3
"""Loopback account service for tests: the HTTPS pages the client's account service client
calls, answered from a scenario file.

  account_service.py SCENARIO [--port N] [--log FILE] [--cert PEM --key PEM]

Prints "PORT n" as its first stdout line (--port 0, the default, takes any free port), then
"HTTP_PORT n": a second port that always speaks plain HTTP and serves only the complaint
page. It listens on 127.0.0.1 only; with --cert/--key the first port speaks HTTPS with that
certificate (one from the tests' CA, or one made for another host name), else plain HTTP.
Every answer closes its connection.

Pages (form posts are application/x-www-form-urlencoded; a missing field counts as empty):
  POST /VerifyAccount.html          account, password
  POST /SDK/VN/VerifyAccount.html   uid, token
  POST /RegisterAccount.html        account, password
  POST /GetServerList.html          session
  POST /GetAccountCharaters.html    session, gsid
  POST //GetAlliances.html          (no fields; the path keeps its two slashes)
  GET  /GetConfig.html              {"GMWebSite": gm_site}
  GET  /CheckAllowGM.html?playerId=N  the bytes of gm_answer_hex
  GET  /GM.html?cmd=&args=&gsId=&playerId=   the text gm_reply (default "done")
  GET  /Purchase/QIR.html?order=&buyPrice=    the text purchase_reply (default "All Is OK!")
  POST /collect                     the text collect_reply (default "success"); the device
                                    statistics, with HTTP Basic authentication
On the plain-HTTP port too:
  POST /collect                     as above
On the plain-HTTP port only:
  GET  /admin/SendComplaint?cType=&cFrom=&content=&playerName=&gsId=&uid=
                                    the text complaint_reply (default {"msg":"ok"})
Any other path or method (on either port): 404.

The scenario file (JSON) is read again for every request, so a test may rewrite it:
  "accounts":      {"<name>": "<password>"}   sign-in by account; registration adds to it
                                               (in memory) and refuses a name it holds
  "sdk":           {"<uid>": "<token>"}        sign-in by platform identity
  "account_id":    the "AccountID" of a sign-in (default 1); a registration answers
                   account_id + 1000 + the number of accounts registered so far
  "session", "token": the "Session" and "Token" of a sign-in; "session" must come back
  "rule":          the "Rule" of a sign-in (default 0), written as "\"Rule\":<rule>"
  "last_server":   the "LastLoginGsInfo" object; absent: the member is left out
  "servers":       the "ServerList" array;  "characters": the "AccountCharaters" array
  "announcements": the "HttpAlliances" array
  "gm_site":       the "GMWebSite" text (absent: the member is left out)
  "gm_answer_hex": the CheckAllowGM body as hex (default "00")
  "wrong_login_error": the "error" of a refused sign-in (default 5); a taken registration
                   name answers 6, a wrong session 8
  "collect_user", "collect_password": the Basic credentials /collect expects
  "faults":        [{"path": "<path as sent, without the query>" or "*",
                     "count": only the first N matching requests,
                     "delay": seconds to wait before answering,
                     "status": answer this HTTP status with a short text body,
                     "error": answer {"error": N, "message": "fault"},
                     "body": answer this raw text (status 200),
                     "location": with "status", the Location header of a redirect,
                     "close": true: close the connection without any answer}]
                   the first rule matching the path applies, on either port.

The log (--log) gets one JSON object per request, written before the answer:
  {"t": when the request was read, seconds since the epoch,
   "method": "POST", "path": "/VerifyAccount.html" (as sent, query included),
   "scheme": "https" or "http" (the port it came to),
   "content_type": "<Content-Type header or "">",
   "fields": [["account", "name"], ["password", true], ...],
   "query": [["cmd", "GainCheque"], ["args", "a&b=c"], ...]}
with the fields and the query's fields (percent-decoded as UTF-8; "+" stays "+") in the
order sent; "password", "token" and "session" are replaced by whether
they matched what the scenario holds (a registration's password: "register_password"), so
no credential is written. A /collect request also logs "body" (the raw body text),
"auth" (whether Basic credentials came and matched: true, false, or null without any),
"connection" and "expect" (those headers, "" when absent).
"""

import argparse
import base64
import json
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler

from peer_support import Server, serve, wrap_tls

SECRET_FIELDS = ("password", "token", "session")


class Service:
    """The shared state: the scenario file, the log, the registered accounts, fault counts."""

    def __init__(self, scenario_path, log_path):
        self.scenario_path = scenario_path
        self.log_path = log_path
        self.lock = threading.Lock()
        self.registered = {}
        self.fault_counts = {}

    def scenario(self):
        try:
            with open(self.scenario_path, encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError) as e:
            print("account_service: bad scenario file: %s" % e, file=sys.stderr, flush=True)
            return {}

    def accounts(self, scenario):
        with self.lock:
            merged = dict(scenario.get("accounts", {}))
            merged.update(self.registered)
            return merged

    def register(self, name, password):
        with self.lock:
            self.registered[name] = password
            return len(self.registered)

    def fault_for(self, scenario, path):
        for rule in scenario.get("faults", []):
            if rule.get("path") not in ("*", path):
                continue
            key = json.dumps(rule, sort_keys=True)
            with self.lock:
                seen = self.fault_counts.get(key, 0)
                self.fault_counts[key] = seen + 1
            if "count" in rule and seen >= rule["count"]:
                continue
            return rule
        return None

    def log(self, entry):
        if not self.log_path:
            return
        with self.lock:
            with open(self.log_path, "a", encoding="utf-8") as f:
                f.write(json.dumps(entry, ensure_ascii=False) + "\n")


def decode_query(path):
    """The query of a request target as [name, value] pairs in order, percent-decoded."""
    if "?" not in path:
        return []
    pairs = []
    for part in path.split("?", 1)[1].split("&"):
        name, _, value = part.partition("=")
        pairs.append([urllib.parse.unquote(name, errors="replace"), urllib.parse.unquote(value, errors="replace")])
    return pairs


def compact(obj):
    return json.dumps(obj, ensure_ascii=False, separators=(",", ":")).encode("utf-8")


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "AccountServicePeer/1"

    def log_message(self, *args):
        pass

    def setup(self):
        wrap_tls(self)
        super().setup()

    def do_GET(self):
        self.handle_request("GET", b"")

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        self.handle_request("POST", self.rfile.read(length) if length > 0 else b"")

    def handle_request(self, method, body):
        service = self.server.service
        scenario = service.scenario()
        # The request target as sent: http.server folds a leading "//" of self.path into "/".
        self.raw_path = self.requestline.split(" ")[1] if self.requestline.count(" ") >= 2 else self.path
        page = self.raw_path.split("?", 1)[0]
        fields = urllib.parse.parse_qsl(body.decode("utf-8", "replace"), keep_blank_values=True)
        values = dict(fields)
        logged = [[name, self.matched(scenario, name, value, values)] if name in SECRET_FIELDS else [name, value]
                  for name, value in fields]
        entry = {"t": time.time(), "method": method, "path": self.raw_path, "scheme": "https" if self.server.tls else "http",
                 "content_type": self.headers.get("Content-Type", ""), "fields": logged,
                 "query": decode_query(self.raw_path)}
        if page == "/collect":
            entry.update({"body": body.decode("utf-8", "replace"), "auth": self.basic_auth(scenario),
                          "connection": self.headers.get("Connection", ""), "expect": self.headers.get("Expect", "")})
        service.log(entry)

        fault = service.fault_for(scenario, page)
        if fault and "delay" in fault:
            time.sleep(float(fault["delay"]))
        if fault and fault.get("close"):
            self.close_connection = True
            return
        if fault and "status" in fault:
            return self.send(int(fault["status"]), b"fault", "text/plain", fault.get("location"))
        if fault and "error" in fault:
            return self.send_json({"error": int(fault["error"]), "message": "fault"})
        if fault and "body" in fault:
            return self.send(200, fault["body"].encode("utf-8"), "application/json")

        route = self.server.routes.get((method, page))
        if route is None:
            return self.send(404, b"not found", "text/plain")
        route(self, scenario, values)

    def matched(self, scenario, name, value, values):
        """Whether a secret field holds what the scenario expects."""
        if name == "password":
            if self.raw_path.startswith("/RegisterAccount"):
                return scenario.get("register_password") == value
            expected = self.server.service.accounts(scenario).get(values.get("account", ""))
            return expected is not None and expected == value
        if name == "token":
            return scenario.get("sdk", {}).get(values.get("uid", "")) == value
        return value == scenario.get("session", "")

    def basic_auth(self, scenario):
        """Whether the Basic credentials match the scenario's; None when none came."""
        header = self.headers.get("Authorization", "")
        if not header.startswith("Basic "):
            return None
        try:
            user, _, password = base64.b64decode(header[6:]).decode("utf-8").partition(":")
        except (ValueError, UnicodeDecodeError):
            return False
        return user == scenario.get("collect_user") and password == scenario.get("collect_password")

    # --- pages ---
    def sign_in(self, scenario, ok):
        if not ok:
            return self.send_json({"error": int(scenario.get("wrong_login_error", 5)), "message": "refused"})
        reply = {"error": 0, "message": "", "AccountID": scenario.get("account_id", 1),
                 "Session": scenario.get("session", ""), "Token": scenario.get("token", "")}
        if "last_server" in scenario:
            reply["LastLoginGsInfo"] = scenario["last_server"]
        reply["Rule"] = scenario.get("rule", 0)
        self.send_json(reply)

    def verify_account(self, scenario, values):
        expected = self.server.service.accounts(scenario).get(values.get("account", ""))
        self.sign_in(scenario, expected is not None and expected == values.get("password", ""))

    def verify_sdk(self, scenario, values):
        expected = scenario.get("sdk", {}).get(values.get("uid", ""))
        self.sign_in(scenario, expected is not None and expected == values.get("token", ""))

    def register_account(self, scenario, values):
        name = values.get("account", "")
        if not name or name in self.server.service.accounts(scenario):
            return self.send_json({"error": 6, "message": "taken"})
        n = self.server.service.register(name, values.get("password", ""))
        self.send_json({"error": 0, "message": "", "AccountID": scenario.get("account_id", 1) + 1000 + n})

    def with_session(self, scenario, values, member, key):
        if values.get("session", "") != scenario.get("session", ""):
            return self.send_json({"error": 8, "message": "session"})
        self.send_json({"error": 0, "message": "", member: scenario.get(key, [])})

    def server_list(self, scenario, values):
        self.with_session(scenario, values, "ServerList", "servers")

    def characters(self, scenario, values):
        self.with_session(scenario, values, "AccountCharaters", "characters")

    def alliances(self, scenario, values):
        self.send_json({"error": 0, "message": "", "HttpAlliances": scenario.get("announcements", [])})

    def get_config(self, scenario, values):
        reply = {}
        if "gm_site" in scenario:
            reply["GMWebSite"] = scenario["gm_site"]
        self.send_json(reply)

    def check_allow_gm(self, scenario, values):
        self.send(200, bytes.fromhex(scenario.get("gm_answer_hex", "00")), "application/octet-stream")

    def text_reply(self, scenario, key, default):
        self.send(200, scenario.get(key, default).encode("utf-8"), "text/plain; charset=utf-8")

    def gm_command(self, scenario, values):
        self.text_reply(scenario, "gm_reply", "done")

    def purchase(self, scenario, values):
        self.text_reply(scenario, "purchase_reply", "All Is OK!")

    def collect(self, scenario, values):
        self.text_reply(scenario, "collect_reply", "success")

    def complaint(self, scenario, values):
        self.text_reply(scenario, "complaint_reply", '{"msg":"ok"}')

    # --- answers ---
    def send_json(self, obj):
        self.send(200, compact(obj), "application/json")

    def send(self, status, body, content_type, location=None):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        if location:
            self.send_header("Location", location)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)
        self.close_connection = True


ROUTES = {
    ("POST", "/VerifyAccount.html"): Handler.verify_account,
    ("POST", "/SDK/VN/VerifyAccount.html"): Handler.verify_sdk,
    ("POST", "/RegisterAccount.html"): Handler.register_account,
    ("POST", "/GetServerList.html"): Handler.server_list,
    ("POST", "/GetAccountCharaters.html"): Handler.characters,
    ("POST", "//GetAlliances.html"): Handler.alliances,
    ("GET", "/GetConfig.html"): Handler.get_config,
    ("GET", "/CheckAllowGM.html"): Handler.check_allow_gm,
    ("GET", "/GM.html"): Handler.gm_command,
    ("GET", "/Purchase/QIR.html"): Handler.purchase,
    ("POST", "/collect"): Handler.collect,
}

# The plain-HTTP port: the customer-service complaint only.
PLAIN_ROUTES = {
    ("GET", "/admin/SendComplaint"): Handler.complaint,
    ("POST", "/collect"): Handler.collect,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("scenario")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--log")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    service = Service(args.scenario, args.log)
    server = Server(("127.0.0.1", args.port), Handler)
    server.service = service
    server.routes = ROUTES
    plain = Server(("127.0.0.1", 0), Handler)
    plain.service = service
    plain.routes = PLAIN_ROUTES
    threading.Thread(target=plain.serve_forever, kwargs={"poll_interval": 0.05}, daemon=True).start()
    serve(server, args.cert, args.key, ["HTTP_PORT %d" % plain.server_address[1]])


if __name__ == "__main__":
    main()
