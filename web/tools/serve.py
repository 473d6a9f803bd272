#!/usr/bin/env python3
"""Serves the page's static folder on 127.0.0.1 with the types and headers a host should set:
the Content-Security-Policy, no caching of the service worker, no sniffing.

Usage: serve.py <site folder> [port]  (port 0 picks a free one; the address is printed)
"""
import functools
import http.server
import pathlib
import sys

# The page's policy, one directive a line; the page carries it too (web/CMakeLists.txt).
POLICY_FILE = pathlib.Path(__file__).resolve().parent.parent / 'src' / 'content_security_policy.txt'
CSP = '; '.join(line.strip() for line in POLICY_FILE.read_text(encoding='utf-8').splitlines()
                if line.strip())

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.woff2': 'font/woff2',
    '': 'text/plain; charset=utf-8',
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = TYPES

    def end_headers(self):
        self.send_header('Content-Security-Policy', CSP)
        self.send_header('X-Content-Type-Options', 'nosniff')
        self.send_header('Referrer-Policy', 'no-referrer')
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    handler = functools.partial(SiteHandler, directory=folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
