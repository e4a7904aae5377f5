#!/usr/bin/env python3
"""Fills the translation files from a table of texts and carries English to the other languages.

    fill.py apply table.tsv ...   every line "German source<TAB>British English[<TAB>German]": the English
                                  text goes into en_GB for every context holding that source; a third
                                  column marks the source as a key (a text no reader should see) and
                                  is its German wording for de_DE. Lines starting with "#" are
                                  skipped; "\\n" and "\\t" stand for a line break and a tab; a line
                                  "@Context<TAB>source<TAB>..." applies to that context only;
                                  plural texts give "singular|plural".
    fill.py propagate             en_US gets en_GB in American spelling (glossary.tsv's "us:" lines),
                                  and every other language except de_DE gets the English text of
                                  every message it has no finished translation for, or whose
                                  translation is still the last committed English text.

Existing finished translations are never overwritten, except in en_GB/en_US/de_DE by apply when the
table gives the text (the table is the reviewed wording). Run update.sh afterwards: lupdate rewrites
the files in its own layout.
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TS = os.path.join(ROOT, "translations", "translation_%s.ts")
VALIDITY = {"VERSION_NAME QUORREL", "VERSION_NAME_NEUTRAL QUORREL"}


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def read_table(paths):
    general, specific = {}, {}
    for path in paths:
        with open(path, encoding="utf-8") as handle:
            for number, line in enumerate(handle, 1):
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                fields = line.split("\t")
                context = None
                if fields[0].startswith("@"):
                    context = fields.pop(0)[1:]
                if len(fields) < 2 or not fields[1]:
                    sys.exit("%s:%d: needs source and English" % (path, number))
                entry = (unescape(fields[1]), unescape(fields[2]) if len(fields) > 2 and fields[2] else None)
                source = unescape(fields[0])
                if context is None:
                    general[source] = entry
                else:
                    specific[(context, source)] = entry
    return general, specific


def messages(tree):
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            yield name, message.findtext("source", ""), translation


def live(translation):
    return translation.get("type") not in ("vanished", "obsolete")


def text_of(translation):
    forms = list(translation.iter("numerusform"))
    return "|".join(f.text or "" for f in forms) if forms else (translation.text or "")


def finished(translation):
    return live(translation) and translation.get("type") != "unfinished" and all(
        part.strip() for part in text_of(translation).split("|"))


def put(translation, text):
    forms = list(translation.iter("numerusform"))
    if forms:
        # Plural texts: "singular|plural" (English and German have two forms).
        words = text.split("|")
        for i, form in enumerate(forms):
            form.text = words[min(i, len(words) - 1)]
    else:
        translation.text = text
    if "type" in translation.attrib:
        del translation.attrib["type"]


def save(tree, path):
    ET.indent(tree, space="    ")
    with open(path, "wb") as handle:
        handle.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(handle, encoding="utf-8", xml_declaration=False)
        handle.write(b"\n")


def apply(paths):
    general, specific = read_table(paths)
    for code in ("en_GB", "de_DE"):
        tree = ET.parse(TS % code)
        for context, source, translation in messages(tree):
            if not live(translation):
                continue
            entry = specific.get((context, source)) or general.get(source)
            if entry is None:
                continue
            english, german = entry
            if code == "en_GB":
                put(translation, english)
            elif german is not None:
                put(translation, german)
        save(tree, TS % code)


def us_spelling():
    pairs = []
    with open(os.path.join(HERE, "glossary.tsv"), encoding="utf-8") as handle:
        for line in handle:
            if line.startswith("us:"):
                british, american = line[3:].rstrip("\n").split("\t")[:2]
                pairs.append((british, american))
    return pairs


def americanise(text, pairs):
    for british, american in pairs:
        text = re.sub(r"(?<![A-Za-z])" + re.escape(british), american, text)
        if british[:1].islower():
            text = re.sub(r"(?<![A-Za-z])" + re.escape(british[:1].upper() + british[1:]),
                          american[:1].upper() + american[1:], text)
    return text


def committed_english():
    """en_GB as last committed: a language still showing that English follows a changed English text."""
    try:
        text = subprocess.run(["git", "-C", ROOT, "show", "HEAD:translations/translation_en_GB.ts"],
                              capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return {}
    return {(c, s): text_of(t) for c, s, t in messages(ET.ElementTree(ET.fromstring(text)))}


def propagate():
    english = {}
    for context, source, translation in messages(ET.parse(TS % "en_GB")):
        if finished(translation):
            english[(context, source)] = text_of(translation)
    before = committed_english()
    pairs = us_spelling()
    for name in sorted(os.listdir(os.path.dirname(TS))):
        match = re.fullmatch(r"translation_(\w+)\.ts", name)
        if not match or match.group(1) in ("en_GB", "de_DE"):
            continue
        code = match.group(1)
        tree = ET.parse(TS % code)
        for context, source, translation in messages(tree):
            if not live(translation) or (context, source) not in english:
                continue
            text = english[(context, source)]
            if code == "en_US":
                put(translation, americanise(text, pairs))
            elif not finished(translation) or text_of(translation) == before.get((context, source), text):
                put(translation, text)
        save(tree, TS % code)


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "apply":
        apply(sys.argv[2:])
    elif sys.argv[1:] == ["propagate"]:
        propagate()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
