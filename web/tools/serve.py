#!/usr/bin/env python3
"""Serves the page's static folder on 127.0.0.1 with the types and headers a host should set:
the Content-Security-Policy, no caching of the service worker, no sniffing; and the build's
brotli or gzip copy of a file to a browser that takes it, with Content-Encoding and Vary.

Usage: serve.py <site folder> [port]  (port 0 picks a free one; the address is printed)
"""
import email.utils
import functools
import http.server
import os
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


# The precompressed copies beside a file, in the order preferred.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def accepted(header):
    """The content codings an Accept-Encoding header takes: those not given q=0."""
    taken = set()
    for item in header.split(','):
        name, *params = [part.strip() for part in item.split(';')]
        weight = next((p[2:] for p in params if p.startswith('q=')), '1')
        try:
            if float(weight) > 0:
                taken.add(name.lower())
        except ValueError:
            pass
    return taken


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = TYPES

    def send_head(self):
        """A file with copies: the copy the client takes, else the file; Vary either way."""
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split('?')[0].endswith('/'):
            path = os.path.join(path, 'index.html')
        copies = [(name, path + suffix) for name, suffix in ENCODINGS
                  if os.path.isfile(path + suffix)]
        if not os.path.isfile(path) or not copies:
            return super().send_head()
        taken = accepted(self.headers.get('Accept-Encoding', ''))
        encoding, file = next(((n, f) for n, f in copies if n in taken), (None, path))
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get('If-Modified-Since')
        if since:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_header('Vary', 'Accept-Encoding')
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        body = open(file, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(os.fstat(body.fileno()).st_size))
        self.send_header('Last-Modified', self.date_time_string(modified))
        self.end_headers()
        return body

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
