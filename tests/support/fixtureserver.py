#!/usr/bin/env python3
"""HTTP(S) server for the download tests, on 127.0.0.1 and a port the system picks.

Prints the port on its first line of output, then serves the files below --root. The first path
segment chooses how a file is served; the rest is the file's path below the root:

  /ok/P        200 with Content-Length
  /chunked/P   200 in chunks (Transfer-Encoding: chunked), no Content-Length
  /slow/P      200 with Content-Length, 512 bytes every 20 ms
  /stall/P     200 with Content-Length, the first 512 bytes, then nothing for 30 s
  /cut/P       200 with the whole Content-Length but half the body, then the connection closes
  /redirect/P  302 to /ok/P
  /loop/P      302 to itself, for ever
  /cookie/P    302 to /needcookie/P, setting a cookie
  /needcookie/P  200 like /ok when the cookie comes back, else 403
  /headers/P   200 whose body is the request's User-Agent and Accept headers, one a line
  /404/P, /500/P  that status with a small HTML page

With --cert and --key it speaks TLS only. It ends when its parent process is gone, so that a
test that dies never leaves it running.
"""

import argparse
import http.server
import os
import ssl
import sys
import threading
import time

COOKIE = "skyledger-test=1"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = "."

    def log_message(self, format, *args):
        pass

    def handle(self):
        if isinstance(self.request, ssl.SSLSocket):
            try:
                self.request.do_handshake()
            except (ssl.SSLError, OSError):
                return
        super().handle()

    def do_HEAD(self):
        self.serve(head=True)

    def do_GET(self):
        self.serve(head=False)

    def file_bytes(self, rest):
        path = os.path.normpath(os.path.join(self.root, rest))
        if not path.startswith(self.root + os.sep) or not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def status_page(self, status, head, extra_headers=()):
        body = b"<html><body><h1>%d</h1></body></html>" % status
        self.send_response(status)
        for name, value in extra_headers:
            self.send_header(name, value)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if not head:
            self.wfile.write(body)

    def serve(self, head):
        parts = self.path.split("?", 1)[0].lstrip("/").split("/", 1)
        mode, rest = parts[0], parts[1] if len(parts) > 1 else ""
        if mode in ("404", "500"):
            return self.status_page(int(mode), head)
        if mode == "redirect":
            return self.status_page(302, head, [("Location", "/ok/" + rest)])
        if mode == "loop":
            return self.status_page(302, head, [("Location", "/loop/" + rest)])
        if mode == "cookie":
            return self.status_page(302, head, [("Location", "/needcookie/" + rest), ("Set-Cookie", COOKIE + "; Path=/")])
        if mode == "needcookie":
            if COOKIE not in (self.headers.get("Cookie") or ""):
                return self.status_page(403, head)
            mode = "ok"
        if mode not in ("ok", "chunked", "slow", "stall", "cut", "headers"):
            return self.status_page(404, head)
        if mode == "headers":
            body = ("%s\n%s\n" % (self.headers.get("User-Agent"), self.headers.get("Accept"))).encode()
        else:
            body = self.file_bytes(rest)
        if body is None:
            return self.status_page(404, head)

        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        if mode == "chunked":
            self.send_header("Transfer-Encoding", "chunked")
        else:
            self.send_header("Content-Length", str(len(body)))
        if mode == "cut":
            self.send_header("Connection", "close")
        self.end_headers()
        if head:
            return
        if mode == "chunked":
            for i in range(0, len(body), 4096):
                piece = body[i:i + 4096]
                self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
            self.wfile.write(b"0\r\n\r\n")
        elif mode == "slow":
            for i in range(0, len(body), 512):
                self.wfile.write(body[i:i + 512])
                self.wfile.flush()
                time.sleep(0.02)
        elif mode == "stall":
            self.wfile.write(body[:512])
            self.wfile.flush()
            time.sleep(30)
            self.close_connection = True
        elif mode == "cut":
            self.wfile.write(body[:len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
        else:
            self.wfile.write(body)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a client that went away is no news


def watch_parent(parent):
    while os.getppid() == parent:
        time.sleep(0.5)
    os._exit(0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    Handler.root = os.path.abspath(args.root)
    server = Server(("127.0.0.1", 0), Handler)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    threading.Thread(target=watch_parent, args=(os.getppid(),), daemon=True).start()
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
