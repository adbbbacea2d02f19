#!/usr/bin/env python3
"""What a build tree's last build cost, from its ninja log.

  build_cost.py BUILD_DIR [--top N] [--whole-tree] [--limit SECONDS] [--lines [--jobs N]]

The ninja log appends one line per finished step, with start and end in milliseconds since that build
began; a build's lines are written in the order their steps end, so the clock going back marks where the
next build began. The figures are wall time per step, which on a machine busy with as many steps as it
has cores is the CPU time the step took. Compile steps over the limit (30 s by default) are flagged: one
such unit holds a build's tail and is the one to split.
"""

import argparse
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def read_log(path):
    """The entries of the log grouped by build, oldest first: [[(start_ms, end_ms, output), ...], ...].

    Ninja appends a line per finished step (start and end in milliseconds since its build began, and the
    output's modification time), and now and then rewrites the log with one line per output in no useful
    order. The modification time less the end gives when that step's build began: lines that agree on it
    within a few seconds are one build.
    """
    entries = []
    with open(path, encoding="utf-8", errors="replace") as log:
        header = log.readline()
        if not header.startswith("# ninja log"):
            raise ValueError(f"{path} is not a ninja log")
        seen = set()
        for line in log:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 5:
                continue
            start, end, mtime, output, command = int(parts[0]), int(parts[1]), int(parts[2]), parts[3], parts[4]
            # A step with several outputs has a line for each: it counts once.
            if (start, end, command) in seen:
                continue
            seen.add((start, end, command))
            origin = mtime / 1e6 - end if mtime > 0 else None
            entries.append((origin, start, end, output))
    dated = sorted((e for e in entries if e[0] is not None), key=lambda e: e[0])
    builds = []
    for entry in dated:
        if not builds or entry[0] - builds[-1][-1][0] > 5000:
            builds.append([])
        builds[-1].append(entry)
    # Steps with no output time (phony checks) belong to no build worth counting.
    return [[(s, e, o) for _, s, e, o in build] for build in builds]


def whole_tree(builds):
    """The newest entry of every output: what building the tree as it stands last cost."""
    newest = {}
    for build in builds:
        for entry in build:
            newest[entry[2]] = entry
    return list(newest.values())


def kind_of(output):
    if output.endswith(".o"):
        return "compile"
    if output.endswith((".gch", ".pch")):
        return "precompiled header"
    return "link and other"


def preprocessed_lines(build_dir, jobs):
    """Mean and largest line counts of the compile steps' sources after preprocessing."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)

    def count(entry):
        args = shlex.split(entry["command"])
        out = []
        skip = False
        for a in args:
            if skip:
                skip = False
                continue
            if a in ("-o", "-MF", "-MT", "-MQ"):
                skip = True
                continue
            if a in ("-c", "-MD", "-MMD") or a.startswith("-fsanitize") or a == args[0] and "ccache" in a:
                continue
            out.append(a)
        if "ccache" in os.path.basename(out[0]):
            out = out[1:]
        result = subprocess.run(out + ["-E", "-o", "-"], cwd=entry["directory"], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, check=False)
        if result.returncode != 0:
            return entry["file"], None
        return entry["file"], result.stdout.count(b"\n")

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        counts = [c for c in pool.map(count, commands) if c[1] is not None]
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_dir")
    parser.add_argument("--top", type=int, default=20)
    parser.add_argument("--whole-tree", action="store_true",
                        help="the newest entry of every step instead of the last build's steps")
    parser.add_argument("--limit", type=float, default=30.0,
                        help="flag compile steps that took longer than this many seconds")
    parser.add_argument("--lines", action="store_true", help="also preprocess every source and count its lines")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = parser.parse_args()

    log = os.path.join(args.build_dir, ".ninja_log")
    if not os.path.exists(log):
        print(f"build-cost: no ninja log in {args.build_dir}: build it first", file=sys.stderr)
        return 1
    builds = read_log(log)
    if not builds:
        print(f"build-cost: {log} records no step", file=sys.stderr)
        return 1
    entries = whole_tree(builds) if args.whole_tree else builds[-1]

    totals = {}
    for start, end, output in entries:
        kind = kind_of(output)
        seconds, steps = totals.get(kind, (0.0, 0))
        totals[kind] = (seconds + (end - start) / 1000.0, steps + 1)
    span = (max(e[1] for e in entries) - min(e[0] for e in entries)) / 1000.0
    compile_seconds, compile_steps = totals.get("compile", (0.0, 0))
    all_seconds = sum(s for s, _ in totals.values())

    what = "newest entry of every step" if args.whole_tree else f"last of {len(builds)} build(s) in the log"
    print(f"{args.build_dir}: {what}: {len(entries)} steps, {span:.0f} s from first start to last end")
    print(f"compile: {compile_seconds:.0f} CPU-seconds in {compile_steps} steps"
          f" ({compile_seconds / max(compile_steps, 1):.1f} s a step)")
    for kind in sorted(totals):
        if kind != "compile":
            print(f"{kind}: {totals[kind][0]:.0f} s in {totals[kind][1]} steps")
    print(f"all steps: {all_seconds:.0f} s")
    print(f"costliest {min(args.top, len(entries))} steps:")
    for start, end, output in sorted(entries, key=lambda e: e[0] - e[1])[:args.top]:
        over = kind_of(output) == "compile" and (end - start) / 1000.0 > args.limit
        print(f"  {(end - start) / 1000.0:8.1f} s  {output}{'  (over the limit)' if over else ''}")
    slow = [(seconds, output) for seconds, output in sorted(
        (((end - start) / 1000.0, output) for start, end, output in entries), reverse=True)
        if kind_of(output) == "compile" and seconds > args.limit]
    print(f"compile steps over {args.limit:g} s: {len(slow) or 'none'}")
    # Those the list above did not reach.
    for seconds, output in slow[args.top:]:
        print(f"  {seconds:8.1f} s  {output}")

    if args.lines:
        counts = preprocessed_lines(args.build_dir, args.jobs)
        if counts:
            mean = sum(c for _, c in counts) / len(counts)
            print(f"preprocessed: {len(counts)} sources, mean {mean:,.0f} lines")
            for name, lines in sorted(counts, key=lambda c: -c[1])[:10]:
                print(f"  {lines:9,d}  {os.path.relpath(name)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
