#!/usr/bin/env python3
"""Generates the server contracts from the schema data files.

    contracts_gen.py --out DIR [--chunks N] [--check | --list] SCHEMA...

For every schema: <Schema>Enums.h/.cpp (enumerations and their name tables), records/<Record>.h (one per
record), <Schema>Tables<N>.cpp (field tables, split so the build stays parallel), operations/<Class>GQL.h
(one per operation class), <Schema>Operations.cpp (documents and the listing), <Schema>OperationTables<N>.cpp;
<Schema>Records.h and <Schema>Operations.h include a whole schema. --check validates and builds the
documents without writing; --print-document CLASS then prints one of them. --list prints the paths that a
run writes, one a line, relative to DIR, without writing.
Files whose content did not change are left untouched so that a rebuild compiles nothing. The paths of a
run are kept in DIR/contracts.files: a file that the previous run wrote and this one does not (a removed
record or operation) is deleted, so nothing can include a stale header.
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


MANIFEST = "contracts.files"


def previous_files(out):
    """The paths the last run wrote; only plain paths below contracts/ are trusted for deletion."""
    try:
        with open(os.path.join(out, MANIFEST), encoding="utf-8") as handle:
            lines = handle.read().split("\n")
    except FileNotFoundError:
        return []
    except (OSError, UnicodeDecodeError) as error:
        print("contracts: warning: %s is unreadable (%s); no stale file is removed" % (MANIFEST, error),
              file=sys.stderr)
        return []
    paths = []
    for line in lines:
        normal = os.path.normpath(line) if line else ""
        if normal.startswith("contracts" + os.sep) and not os.path.isabs(normal) and ".." not in normal.split(os.sep):
            paths.append(normal)
    return paths


def remove_stale(out, previous, current):
    for relative in sorted(set(previous) - set(current)):
        try:
            os.remove(os.path.join(out, relative))
        except FileNotFoundError:
            pass


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--out")
    parser.add_argument("--chunks", type=int, default=4)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--list", action="store_true", help="print the paths a run writes, relative to --out")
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
        files = {}
        for schema in schemas.values():
            files.update(emit_cpp.emit(schema, texts, args.chunks))
        paths = sorted(os.path.normpath(relative) for relative in files)
        if args.list:
            sys.stdout.write("".join(path + "\n" for path in paths))
            return 0
        if not args.out:
            raise SchemaError("--out is required")
        previous = previous_files(args.out)
        # Listed before they are written: a run that stops half-way still knows them the next time.
        manifest = os.path.join(args.out, MANIFEST)
        write_if_changed(manifest, "".join(path + "\n" for path in sorted(set(previous) | set(paths))))
        for relative, text in files.items():
            write_if_changed(os.path.join(args.out, relative), text)
        remove_stale(args.out, previous, paths)
        write_if_changed(manifest, "".join(path + "\n" for path in paths))
    except SchemaError as error:
        print("contracts: error: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
