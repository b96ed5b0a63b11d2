#!/usr/bin/env python3
"""Serves the browser build's site with the cache headers its files need (docs/browser.md).

    scripts/web_server.py [--port N] [--bind ADDRESS] FOLDER

Files whose names carry a hash of their content (numchain.1a2b3c4d5e6f.wasm) never change
under their name: browsers may keep them a year without asking. Every other file (index.html,
sw.js, the manifest, the icons) is asked for again on each use ("no-cache": the browser
revalidates with Last-Modified), so a new build's index.html and worker are seen at once.
Port 0 takes a free port; the first line printed says which.
"""
import argparse
import functools
import http.server
import re
import sys

HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
LONG = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def end_headers(self):
        path = self.path.split("?", 1)[0]
        self.send_header("Cache-Control", LONG if HASHED.search(path) else REVALIDATE)
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("folder")
    options = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=options.folder)
    with http.server.ThreadingHTTPServer((options.bind, options.port), handler) as server:
        print(f"web: serving on http://{options.bind}:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            sys.exit(0)


if __name__ == "__main__":
    main()
