"""What the loopback HTTP peers share: a threading server that ignores the errors of clients
that refuse its certificate or hang up, the handler's TLS set-up, the serving loop that
prints "PORT n" first, and (for the self-tests) a test CA made with the openssl command."""

import os
import ssl
import subprocess
import sys
from http.server import ThreadingHTTPServer


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    tls = None  # an ssl.SSLContext for HTTPS

    def handle_error(self, request, client_address):
        # A client refusing our certificate, or hanging up mid-answer, is part of the tests.
        kind = sys.exc_info()[0]
        if kind is not None and issubclass(kind, (ssl.SSLError, OSError)):
            return
        super().handle_error(request, client_address)


def wrap_tls(handler):
    """For a handler's setup(): wraps the connection when the server speaks HTTPS."""
    context = handler.server.tls
    if context is not None:
        handler.request.settimeout(10)
        handler.request = context.wrap_socket(handler.request, server_side=True)
        handler.request.settimeout(None)


def serve(server, cert=None, key=None, more_lines=()):
    """Speaks HTTPS with `cert`/`key` when given, prints "PORT n" (then `more_lines`) and
    serves until killed."""
    if cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.tls = context
    print("PORT %d" % server.server_address[1], flush=True)
    for line in more_lines:
        print(line, flush=True)
    try:
        server.serve_forever(poll_interval=0.05)
    except KeyboardInterrupt:
        pass


def openssl(folder, *args):
    subprocess.run(["openssl", *args], cwd=folder, check=True, capture_output=True)


def make_test_ca(folder, serial="7"):
    """ca.pem and server.pem / server.key (localhost and 127.0.0.1, signed by the CA) in `folder`."""
    openssl(folder, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Peer Test CA")
    openssl(folder, "req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost")
    with open(os.path.join(folder, "ext.cnf"), "w") as f:
        f.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n")
    openssl(folder, "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-set_serial", serial, "-days", "2", "-extfile", "ext.cnf", "-out", "server.pem")
