#!/usr/bin/env python3
"""Generates the server contracts from the schema data files.

    contracts_gen.py --out DIR [--chunks N] [--check] SCHEMA...

For every schema: <Schema>Enums.h/.cpp (enumerations and their name tables), <Schema>Records.h (records),
<Schema>Tables<N>.cpp (field tables, split so the build stays parallel), <Schema>Operations.h/.cpp
(operation classes and their documents). --check validates and builds the documents without writing;
--print-document CLASS then prints one of them.
Files whose content did not change are left untouched so that a rebuild compiles nothing.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import documents  # noqa: E402
import emit_cpp  # noqa: E402
from schema_model import SchemaError, load  # noqa: E402


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as handle:
        handle.write(text)
    os.replace(temporary, path)


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--out")
    parser.add_argument("--chunks", type=int, default=4)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--print-document", metavar="CLASS", help="with --check: print one operation's document")
    parser.add_argument("schemas", nargs="+")
    args = parser.parse_args(argv)
    try:
        schemas = load(args.schemas)
        texts = {}
        for schema in schemas.values():
            for op in schema.operations:
                texts[(schema.name, op.cls)] = documents.build(schema, op)
        if args.check:
            for (_, cls), text in texts.items():
                if cls == args.print_document:
                    sys.stdout.write(text)
            return 0
        if not args.out:
            raise SchemaError("--out is required")
        files = {}
        for schema in schemas.values():
            files.update(emit_cpp.emit(schema, texts, args.chunks))
        for relative, text in files.items():
            write_if_changed(os.path.join(args.out, relative), text)
    except SchemaError as error:
        print("contracts: error: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
