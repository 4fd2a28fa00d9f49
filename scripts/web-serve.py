#!/usr/bin/env python3
"""Serves a folder on the loopback address, as any static server would: the
WebAssembly with its MIME type, texts and the module gzip-compressed where the
browser accepts it. Prints the address and serves until stopped.

    python3 scripts/web-serve.py FOLDER [--port N]
"""
import argparse
import functools
import gzip
import http.server
import io
import os
import sys

COMPRESSED = ('text/', 'application/javascript', 'application/wasm', 'application/json',
              'application/manifest+json', 'image/svg+xml')


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.js': 'text/javascript',
        '.webmanifest': 'application/manifest+json',
        '.svg': 'image/svg+xml',
    }
    _gzipped = {}

    def end_headers(self):
        # Always asked again: a new build shows at the next load.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split('?', 1)[0].endswith('/'):
                return super().send_head()
            path = os.path.join(path, 'index.html')
        kind = self.guess_type(path)
        accepts = 'gzip' in self.headers.get('Accept-Encoding', '')
        if not (accepts and os.path.isfile(path) and kind.startswith(COMPRESSED)):
            return super().send_head()
        stamp = os.stat(path).st_mtime_ns
        cached = self._gzipped.get(path)
        if not cached or cached[0] != stamp:
            with open(path, 'rb') as source:
                cached = (stamp, gzip.compress(source.read(), 9, mtime=0))
            self._gzipped[path] = cached
        body = cached[1]
        self.send_response(200)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that closed its connection early (a reload, a test that
        # ended) is no error of the server.
        if isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=0, help='0: any free port')
    parser.add_argument('--verbose', action='store_true', help='log every request')
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.folder)
    server = Server(('127.0.0.1', args.port), handler)
    server.verbose = args.verbose
    print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
