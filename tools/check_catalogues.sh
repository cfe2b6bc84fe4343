#!/usr/bin/env bash
# Fails on a catalogue entry that is unfinished, or whose translation drops or adds a
# placeholder (%1, %n, %s, ...) or an HTML tag. English needs no catalogue of its own.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

python3 - translations/quorvel_*.ts <<'PY'
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d+|%n|%[sd]|%\.\d+f")
TAG = re.compile(r"</?[a-zA-Z][^>]*>")

def text(element):
    return "".join(element.itertext()) if element is not None else ""

problems = []
for path in sys.argv[1:]:
    if path.endswith("_en.ts"):
        continue
    for context in ET.parse(path).getroot().iter("context"):
        name = text(context.find("name"))
        for message in context.iter("message"):
            source = text(message.find("source"))
            translation = message.find("translation")
            where = f"{path}: {name}: {source[:60]!r}"
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                   "obsolete"):
                if translation is None or translation.get("type") == "unfinished":
                    problems.append(f"{where}: unfinished")
                continue
            translated = text(translation)
            for pattern, what in ((PLACEHOLDER, "placeholders"), (TAG, "markup")):
                if sorted(pattern.findall(source)) != sorted(pattern.findall(translated)):
                    problems.append(f"{where}: {what} differ")
for problem in problems:
    print(problem)
print(f"catalogues: {len(problems)} problem(s)" if problems else
      "catalogues: every entry translated, placeholders and markup kept")
sys.exit(1 if problems else 0)
PY
