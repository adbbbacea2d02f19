#!/usr/bin/env python3
"""Checks which way the source areas (the folders directly under src) include each other.

  area_pairs.py --source-dir DIR [--layers FILE] [--detail]

An area A includes an area B when a file under src/A has `#include "B/..."`. The script prints the pairs of
areas that include each other both ways. With --layers (src/LAYERS.md) it also fails (exit 1) when:
  - two areas include each other both ways and the file's "Two-way pairs" list does not name them;
  - an area includes one of a higher layer and the file's "Upward includes" list does not name it;
  - either list names something that no longer happens (so the lists only shrink).
The file's "Layers" list gives the layers from top to bottom, one line each: "- `a` `b`: what they are".
List entries are "- `a` <-> `b`: why" and "- `a` -> `b`: why".
"""

import argparse
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")
NAME = re.compile(r"`([^`]+)`")


def area_edges(source_dir):
    areas = sorted(d for d in os.listdir(source_dir) if os.path.isdir(os.path.join(source_dir, d)))
    edges = defaultdict(list)  # (from, to) -> files
    for area in areas:
        for root, _, files in os.walk(os.path.join(source_dir, area)):
            for name in files:
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for target in set(INCLUDE.findall(text)):
                    if target != area and target in areas:
                        edges[(area, target)].append(os.path.relpath(path, source_dir))
    return areas, edges


def read_layers(path):
    """The layers (top first) and the two lists, from the sections of the layers file."""
    layers, pairs, upward = [], set(), set()
    section = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                title = line[3:].strip().lower()
                section = ("layers" if title.startswith("layers") else
                           "pairs" if title.startswith("two-way") else
                           "upward" if title.startswith("upward") else None)
                continue
            if not line.startswith("- ") or section is None:
                continue
            head = line.split(":", 1)[0]
            names = NAME.findall(head)
            if section == "layers" and names:
                layers.append(names)
            elif section == "pairs" and len(names) == 2:
                pairs.add(tuple(sorted(names)))
            elif section == "upward" and len(names) == 2:
                upward.add((names[0], names[1]))
    return layers, pairs, upward


def describe(edges, a, b, detail):
    files = sorted(edges[(a, b)])
    more = f" (+{len(files) - 3} more)" if len(files) > 3 else ""
    return f"    {a} -> {b}: {', '.join(files[:3] if detail else files[:1])}{more if detail else ''}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--layers")
    parser.add_argument("--detail", action="store_true")
    args = parser.parse_args()

    areas, edges = area_edges(args.source_dir)
    pairs = sorted({tuple(sorted(pair)) for pair in edges if (pair[1], pair[0]) in edges})
    print(f"{len(pairs)} pairs of areas include each other both ways")
    for a, b in pairs:
        print(f"  {a} <-> {b}: {len(edges[(a, b)])} / {len(edges[(b, a)])} files")
        if args.detail:
            print(describe(edges, a, b, True))
            print(describe(edges, b, a, True))
    if not args.layers:
        return 0

    layers, allowed_pairs, allowed_upward = read_layers(args.layers)
    rank = {name: i for i, names in enumerate(layers) for name in names}
    faults = []
    for area in areas:
        if area not in rank:
            faults.append(f"src/{area} is in no layer of {args.layers}")
    for a, b in pairs:
        if (a, b) not in allowed_pairs:
            faults.append(f"{a} <-> {b} include each other both ways:\n{describe(edges, a, b, True)}\n"
                          f"{describe(edges, b, a, True)}")
    upward = sorted(e for e in edges if e[0] in rank and e[1] in rank and rank[e[1]] < rank[e[0]])
    for a, b in upward:
        if (a, b) not in allowed_upward:
            faults.append(f"{a} includes {b}, a higher layer:\n{describe(edges, a, b, True)}")
    for a, b in sorted(allowed_pairs - set(pairs)):
        faults.append(f"{a} <-> {b} is listed as a two-way pair but is not one any more: take it off the list")
    for a, b in sorted(allowed_upward - set(upward)):
        faults.append(f"{a} -> {b} is listed as an upward include but is not one any more: take it off the list")
    print(f"{len(upward)} includes of a higher layer")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print("A lower area declares what it needs (an interface the higher one implements and the composition "
              "root binds), or the shared type moves down.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
