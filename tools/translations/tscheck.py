#!/usr/bin/env python3
"""Lists the messages of .ts files that have no finished translation.

    tscheck.py --unfinished file.ts ...   prints context<TAB>source of every live message whose
                                          translation is unfinished or empty; exit 1 when there is one
Messages lupdate marked vanished or obsolete are not live: the program no longer shows them.
"""
import sys
import xml.etree.ElementTree as ET


def unfinished(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.iter("numerusform")]
                empty = not forms or not all(f.strip() for f in forms)
            else:
                empty = not (translation.text or "").strip()
            if kind == "unfinished" or empty:
                found.append((name, message.findtext("source", "")))
    return found


def main():
    args = sys.argv[1:]
    if not args or args[0] != "--unfinished" or len(args) < 2:
        sys.exit("usage: tscheck.py --unfinished file.ts ...")
    total = 0
    for path in args[1:]:
        for context, source in unfinished(path):
            print("%s\t%s" % (context, source.replace("\n", "\\n")))
            total += 1
    if total:
        print("%d text(s) without a finished translation" % total, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
