#!/usr/bin/env python3
"""Writes beside each file its brotli (.br) and gzip (.gz) copies, at the strongest settings and
without a time stamp, for a host that sends them with Content-Encoding (web/tools/serve.py).

Usage: precompress.py <file>...
"""
import gzip
import sys

import brotli


def main():
    for path in sys.argv[1:]:
        with open(path, 'rb') as source:
            data = source.read()
        with open(f'{path}.br', 'wb') as out:
            out.write(brotli.compress(data, quality=11))
        with open(f'{path}.gz', 'wb') as out:
            out.write(gzip.compress(data, compresslevel=9, mtime=0))


if __name__ == '__main__':
    main()
