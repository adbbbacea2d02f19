#!/usr/bin/env python3
"""Fails when a widely included header pulls in a heavy third-party library again.

  check_light_headers.py --compiler CXX --source-dir DIR [-I DIR ...]

Every header named below is preprocessed on its own (with -H, which lists each file it opens); a header
that reaches a forbidden library, however indirectly, is reported with the chain that leads there. The
headers of a library's own implementation (the private net headers) are checked for the opposite: no
file outside their folder (and the tests of that folder) includes them.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

ASIO_BEAST_OPENSSL = {"Boost.Asio": "/boost/asio", "Boost.Beast": "/boost/beast", "OpenSSL": "/openssl/"}
JSON = {"Boost.JSON": "/boost/json"}
ICU = {"ICU": "/unicode/"}
REGEX = {"Boost.Regex": "/boost/regex"}
PROGRAM_OPTIONS = {"Boost.Program_options": "/boost/program_options"}

# The headers of src/platform/net that only its own .cpp files include; every other one is public.
NET_PRIVATE = ["HttpConnectionPool.h", "HttpExchange.h", "HttpTransfer.h", "NetConnect.h", "TlsSessions.h",
               "WebSocketConnection.h", "WebSocketConnectionLoops.h", "WebSocketConnectionOf.h"]

# (headers, relative to the source folder, as globs; what they must not reach)
RULES = [
    (["platform/loop/*.h", "platform/task/*.h"], ASIO_BEAST_OPENSSL),
    (["platform/net/*.h"], ASIO_BEAST_OPENSSL),
    # The command-line parsers' library stays in their sources.
    (["platform/app/*.h", "app/*.h"], PROGRAM_OPTIONS),
    # Included by nearly every file of the client: each of these libraries costs tens of thousands of lines.
    (["utils/logging/Log.h", "utils/json/RecordTable.h"], {**ASIO_BEAST_OPENSSL, **JSON}),
    (["contracts/helpers/StringUtils.h", "shell/localization/LocalizationService.h"],
     {**ASIO_BEAST_OPENSSL, **JSON, **REGEX, **ICU}),
]
# Chosen by what the light headers allow: a forward declaration of icu::Locale goes through this one.
ICU_LIGHT = ["unicode/uversion.h", "unicode/umachine.h", "unicode/ptypes.h", "unicode/platform.h",
             "unicode/uconfig.h", "unicode/uvernum.h", "unicode/urename.h"]


def headers_of(source_dir, patterns):
    found = []
    for pattern in patterns:
        for path in sorted(glob.glob(os.path.join(source_dir, pattern))):
            rel = os.path.relpath(path, source_dir)
            if rel.startswith("platform/net/") and os.path.basename(rel) in NET_PRIVATE:
                continue
            found.append(rel)
    return found


def check_header(compiler, includes, header, forbidden):
    command = [compiler, "-std=c++20", "-x", "c++", "-E", "-H", "-o", os.devnull, "-"]
    for include in reversed(includes):
        command[1:1] = ["-I", include]
    result = subprocess.run(command, input=f'#include "{header}"\n'.encode(), stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, check=False)
    if result.returncode != 0:
        return [f"{header}: does not compile on its own:\n{result.stderr.decode(errors='replace')[-2000:]}"]
    failures = []
    stack = []
    for line in result.stderr.decode(errors="replace").splitlines():
        match = re.match(r"^(\.+) (.*)$", line)
        if not match:
            continue
        depth = len(match.group(1))
        path = match.group(2)
        stack = stack[:depth - 1] + [path]
        for name, part in forbidden.items():
            if part in path and not any(path.endswith(light) for light in ICU_LIGHT):
                chain = " -> ".join(os.path.relpath(p, includes[0]) if p.startswith(includes[0]) else p
                                    for p in (os.path.normpath(p) for p in stack))
                failures.append(f"{header}: includes {name}: {chain}")
                break
        if failures:
            break
    return failures


def private_includers(source_dir, roots):
    failures = []
    pattern = re.compile(r'#\s*include\s+"platform/net/(%s)"' % "|".join(re.escape(h) for h in NET_PRIVATE))
    for root in roots:
        for folder, _, files in os.walk(root):
            # The layer's own files and its own tests (which reach into its pool) may include them.
            if os.path.abspath(folder).endswith("/platform/net"):
                continue
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, text in enumerate(f, 1):
                        if pattern.search(text):
                            failures.append(f"{os.path.relpath(path)}:{number}: includes a header private to "
                                            f"platform/net: {text.strip()}")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--source-dir", required=True, help="the src/ folder")
    parser.add_argument("--tree", action="append", default=[], help="folders whose files may not include "
                        "the private net headers (src/ is always one)")
    parser.add_argument("-I", dest="includes", action="append", default=[])
    args = parser.parse_args()

    includes = [os.path.abspath(args.source_dir)] + [os.path.abspath(i) for i in args.includes]
    failures = []
    checked = 0
    for patterns, forbidden in RULES:
        for header in headers_of(args.source_dir, patterns):
            checked += 1
            failures += check_header(args.compiler, includes, header, forbidden)
    failures += private_includers(args.source_dir, [args.source_dir] + args.tree)
    for failure in failures:
        print(failure)
    print(f"{checked} headers checked, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
