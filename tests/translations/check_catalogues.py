"""Every shipped language has every text translated.

Usage: check_catalogues.py LUPDATE SOURCES_FILE TS_FILE... -- LUPDATE_OPTION... -- PO_DIR TEMPLATE...

The Qt catalogues (.ts) are checked as lupdate leaves them after reading the sources now: a text that
the sources gained and a catalogue lacks shows up as an unfinished entry, one they lost as a changed
file. Every entry must be finished, non-empty in every plural form, and keep the source's place
markers (%1, %n). The desktop entry's and the metainfo's catalogues (.po) must translate every text
that the two files hold now, none of them fuzzy.
"""

import ast
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

problems = []


def markers(text):
    return sorted(set(re.findall(r"%(?:L?\d+|n)", text)))


def check_ts(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f"{path.name}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind is not None:
                problems.append(f"{where} is {kind}")
                continue
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
            for form in forms:
                text = form.text or ""
                if not text.strip():
                    problems.append(f"{where} has an empty translation")
                elif markers(text) != markers(source):
                    problems.append(f"{where}: {text!r} has the markers {markers(text)}, not {markers(source)}")


def check_ts_files(lupdate, sources_file, ts_files, options):
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in ts_files:
            copy = Path(work) / ts.name
            shutil.copyfile(ts, copy)
            copies.append(copy)
        sources = [line for line in Path(sources_file).read_text().splitlines() if line]
        run = subprocess.run([lupdate, *options, *sources, "-ts", *map(str, copies)], capture_output=True, text=True)
        if run.returncode != 0:
            problems.append("lupdate failed:\n" + run.stdout + run.stderr)
            return
        for ts, copy in zip(ts_files, copies):
            if copy.read_bytes() != ts.read_bytes():
                problems.append(f"{ts.name} is not up to date with the sources: run the update_translations target")
            check_ts(copy)


def po_entries(text):
    """(msgid, msgstr, fuzzy) of every entry but the header."""
    entries = []
    for block in text.split("\n\n"):
        fuzzy = any(line.startswith("#,") and "fuzzy" in line for line in block.splitlines())
        fields = {}
        key = None
        for line in block.splitlines():
            match = re.match(r'^(msgid|msgstr) (".*")$', line)
            if match:
                key = match.group(1)
                fields[key] = ast.literal_eval(match.group(2))  # gettext writes C string literals
            elif line.startswith('"') and key:
                fields[key] += ast.literal_eval(line)
        if "msgid" in fields and fields["msgid"]:
            entries.append((fields["msgid"], fields.get("msgstr", ""), fuzzy))
    return entries


def check_po_files(po_dir, templates):
    with tempfile.TemporaryDirectory() as work:
        pot = Path(work) / "now.pot"
        entry, metainfo = templates
        keys = ["-k", "-kName", "-kGenericName", "-kComment", "-kKeywords"]
        subprocess.run(["xgettext", "--from-code=UTF-8", "--language=Desktop", *keys, "--omit-header", "-o", str(pot),
                        entry], check=True)
        subprocess.run(["xgettext", "--from-code=UTF-8", "--omit-header", "-j", "-o", str(pot), metainfo], check=True)
        wanted = {msgid for msgid, _, _ in po_entries(pot.read_text(encoding="utf-8"))}
    for language in (Path(po_dir) / "LINGUAS").read_text().split():
        po = Path(po_dir) / f"{language}.po"
        entries = po_entries(po.read_text(encoding="utf-8"))
        have = {msgid for msgid, _, _ in entries}
        for msgid in sorted(wanted - have):
            problems.append(f"{po.name} lacks {msgid!r}: run desktop/po/update")
        for msgid in sorted(have - wanted):
            problems.append(f"{po.name} has {msgid!r}, which is no longer in the files: run desktop/po/update")
        for msgid, msgstr, fuzzy in entries:
            if not msgstr or fuzzy:
                problems.append(f"{po.name}: {msgid!r} is {'fuzzy' if fuzzy else 'untranslated'}")


def main():
    args = sys.argv[1:]
    first = args.index("--")
    second = args.index("--", first + 1)
    lupdate, sources_file, *ts_files = args[:first]
    options = args[first + 1:second]
    po_dir, *templates = args[second + 1:]
    check_ts_files(lupdate, sources_file, [Path(ts) for ts in ts_files], options)
    check_po_files(po_dir, templates)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{len(ts_files)} catalogues and their desktop translations complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
