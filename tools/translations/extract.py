#!/usr/bin/env python3
"""Collects the user texts that lupdate cannot see and writes them as QT_TRANSLATE_NOOP lines.

lupdate reads tr() and QCoreApplication::translate() calls with literal texts. Quorrel shows further
texts that only reach translate() at run time: the operator catalogues, the system presets, the film
types, and literals handed to small helpers that call translate() with a fixed context. This script
writes one line per (context, text) to standard output; update.sh feeds the result to lupdate with the
sources, so one lupdate run merges everything and marks what vanished.

    extract.py <root>            the generated C++ text on standard output
    extract.py <root> --list     context<TAB>text, one pair a line (for tests and reviews)

The contexts are the ones the program passes to translate():
    PPOperators.xml     post-processing catalogue: operator names, "tooltip <kernel>", control names,
                        tool tips, slider end texts and units
    HDROperators.xml    HDR operator catalogue, the same fields
    PPPreset            system preset titles (DisplayName)
    PPPresetCategory    system preset categories and search tags
    FilmType            the film-type list
    and the translation keys of engine tables (the blend modes), in the context of the window showing them
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# Helpers that translate some of their literal arguments in a fixed context: name -> (context, argument
# positions counted from 0).
HELPER_ARGUMENTS = {
    "NewSection": ("HDRPostProcessingDockWidget", (1, 2)),
    "NewButton": ("HDRPostProcessingDockWidget", (3,)),
    "NewSlider": ("HDRPostProcessingDockWidget", (1, 2, 3, 7)),
    "Tip": ("HDRPostProcessingDockWidget", (0,)),
}

# A file-local wrapper:  QString Tr(const char* text) { return ModelTr("Ctx", text); }
FILE_WRAPPER = re.compile(
    r'QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*\w+\s*\)\s*\{\s*return\s+'
    r'(?:ModelTr|QCoreApplication::translate)\s*\(\s*"([^"]+)"')
# A block-local wrapper:  const auto tr = [](const char* key) { return QCoreApplication::translate("Ctx", key); };
LAMBDA_WRAPPER = re.compile(
    r'auto\s+(\w+)\s*=\s*\[\]\s*\(\s*const\s+char\s*\*\s*\w+\s*\)\s*\{\s*return\s+'
    r'(?:ModelTr|QCoreApplication::translate)\s*\(\s*"([^"]+)"')

# A class alias:  using D = HDRPostProcessingDockWidget;  then D::tr("...") translates in that class.
CLASS_ALIAS = re.compile(r'using\s+(\w+)\s*=\s*(\w+)\s*;')

STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def unescape(literal):
    # C++ escapes as they occur in the sources' texts.
    out, i = [], 0
    while i < len(literal):
        c = literal[i]
        if c == "\\" and i + 1 < len(literal):
            n = literal[i + 1]
            out.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}.get(n, "\\" + n))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def literal_at(text, pos):
    """The text of adjacent string literals starting at pos (after spaces), or None."""
    parts = []
    while True:
        while pos < len(text) and text[pos] in " \t\r\n":
            pos += 1
        if text.startswith("QStringLiteral(", pos) or text.startswith("u8", pos):
            return None
        m = STRING.match(text, pos)
        if not m:
            break
        parts.append(unescape(m.group(1)))
        pos = m.end()
    return "".join(parts) if parts else None


def split_arguments(text, open_paren):
    """Start offsets of the arguments of the call whose '(' is at open_paren, and the closing offset."""
    depth, i, starts = 0, open_paren, [open_paren + 1]
    while i < len(text):
        c = text[i]
        if c == '"':
            m = STRING.match(text, i)
            i = m.end() if m else i + 1
            continue
        if c == "'":
            i = text.find("'", i + 2 if text[i + 1] == "\\" else i + 1) + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                return starts, i
        elif c == "," and depth == 1:
            starts.append(i + 1)
        i += 1
    return starts, len(text)


def strip_comments(text):
    # Keeps offsets' meaning irrelevant: the result is only scanned, never mapped back.
    out, i = [], 0
    while i < len(text):
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = len(text) if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = len(text) if j < 0 else j + 2
        elif text[i] == '"':
            m = STRING.match(text, i)
            j = m.end() if m else i + 1
            out.append(text[i:j])
            i = j
        elif text[i] == "'" and i + 2 < len(text):
            j = text.find("'", i + 2 if text[i + 1] == "\\" else i + 1) + 1
            out.append(text[i:j])
            i = j
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def calls(text, name, start=0, end=None, qualified=False):
    # qualified: also "space::Name(" (a file-level wrapper called through its namespace)
    prefix = r'(?<![\w:.>])(?:[a-z_]\w*::)?' if qualified else r'(?<![\w:.>])'
    pattern = re.compile(prefix + re.escape(name) + r'\s*\(')
    for m in pattern.finditer(text, start, len(text) if end is None else end):
        yield m.end() - 1


def block_end(text, pos):
    depth, i = 0, pos
    while i < len(text):
        c = text[i]
        if c == '"':
            m = STRING.match(text, i)
            i = m.end() if m else i + 1
            continue
        if c == "{":
            depth += 1
        elif c == "}":
            if depth == 0:
                return i
            depth -= 1
        i += 1
    return len(text)


# Any function or lambda of one "const char*" parameter:  QString Tip(const char* key) { ... }
ONE_TEXT_FUNCTION = re.compile(
    r'(?:QString\s+(\w+)|auto\s+(\w+)\s*=\s*\[[^\]]*\])\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*(?:const\s*)?(?:->\s*QString\s*)?\{')


def wrappers_of(text, known):
    """Functions of one text parameter that hand it to a translation: name -> context. A function that
    hands its parameter to another wrapper (or to Class::tr) is one too, so the search runs until no new
    wrapper turns up."""
    found = dict(known)
    functions = []
    for m in ONE_TEXT_FUNCTION.finditer(text):
        name, parameter = m.group(1) or m.group(2), m.group(3)
        if name in ("tr", "Tr"):
            continue  # the wrappers of those names are found with their scope below
        functions.append((name, parameter, text[m.end():block_end(text, m.end())]))
    changed = True
    while changed:
        changed = False
        for name, parameter, body in functions:
            if name in found:
                continue
            p = re.escape(parameter)
            m = re.search(r'(?:translate|ModelTr)\s*\(\s*"([^"]+)"\s*,\s*' + p + r'\b', body)
            context = m.group(1) if m else None
            if context is None:
                m = re.search(r'(\w+)::tr\s*\(\s*' + p + r'\s*\)', body)
                context = m.group(1) if m else None
            if context is None:
                for wrapper, wrapper_context in found.items():
                    if re.search(r'(?<![\w:.])' + re.escape(wrapper) + r'\s*\(\s*' + p + r'\s*\)', body):
                        context = wrapper_context
                        break
            if context is not None:
                found[name] = context
                changed = True
    return found


# Tool-tip keys ("tooltip LUT Area", "Tooltip FilmType Browser Button") are translation keys wherever they
# stand, also in the tables of buttons that hand them to tr() at run time; they are read in the context of
# the file's class (or the one named here for files without a class).
TOOLTIP_KEY = re.compile(r'"((?:tooltip|Tooltip|ToolTip) [^"\\]+)"')
NOT_A_TEXT_BEFORE = re.compile(r'(QStringLiteral|QLatin1String|QByteArrayLiteral|fromLatin1|fromUtf8)\s*\(\s*$')
FILE_CONTEXTS = {
    "ui/postprocessing/pptoolbar_table.cpp": "HDRPostProcessingDockWidget",
    "ui/postprocessing/parameterpages.cpp": "HDRPostProcessingDockWidget",
}
# File-local helpers (lambdas mostly) that hand a literal argument to tr() of the file's class:
# file -> {helper: argument position}.
FILE_HELPERS = {
    "ui/preview/imagepreview.cpp": {"makeButton": 1},
    "ui/presets/presetentry.cpp": {"makeButton": 1},
    "ui/presets/presetsdock.cpp": {"toolButton": 3},
    "ui/presets/presetcombiner.cpp": {"makeEntry": 0},
    "ui/postprocessing/assistants/grain.cpp": {"checkable": 2},
    "ui/postprocessing/parameterpages.cpp": {"geometryButton": 0},
    "ui/views/panoramaview.cpp": {"invertButton": 1},
}
MEMBER_DEFINITION = re.compile(r'^[A-Za-z][^\n;]*?\b([A-Z_][A-Za-z0-9_]*)::(?:~?\w+)\s*\(', re.M)


def file_context(text, relative):
    if relative in FILE_CONTEXTS:
        return FILE_CONTEXTS[relative]
    m = FILE_WRAPPER.search(text)
    if m:
        return m.group(2)
    counts = {}
    for m in MEMBER_DEFINITION.finditer(text):
        counts[m.group(1)] = counts.get(m.group(1), 0) + 1
    return max(counts, key=counts.get) if counts else None


def source_texts(root):
    pairs = []
    for folder in ("app", "gui", "model", "ui"):
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if not f.endswith((".cpp", ".h")):
                    continue
                with open(os.path.join(dirpath, f), encoding="utf-8") as handle:
                    text = strip_comments(handle.read())
                # Wrappers of one text found through their bodies, from the file-level ones down.
                relative = os.path.relpath(os.path.join(dirpath, f), root)
                context = file_context(text, relative)
                if context:
                    for m in TOOLTIP_KEY.finditer(text):
                        if not NOT_A_TEXT_BEFORE.search(text, max(0, m.start() - 40), m.start()):
                            pairs.append((context, unescape(m.group(1))))
                for helper, position in FILE_HELPERS.get(relative, {}).items():
                    for paren in calls(text, helper):
                        starts, _ = split_arguments(text, paren)
                        t = literal_at(text, starts[position]) if position < len(starts) else None
                        if t and t.strip() and context:
                            pairs.append((context, t))
                file_level = {m.group(1): m.group(2) for m in FILE_WRAPPER.finditer(text)}
                for name, context in wrappers_of(text, file_level).items():
                    if name in file_level:
                        continue  # their calls are read below
                    for paren in calls(text, name):
                        t = literal_at(text, paren + 1)
                        if t:
                            pairs.append((context, t))
                for m in FILE_WRAPPER.finditer(text):
                    for paren in calls(text, m.group(1), m.end(), qualified=True):
                        t = literal_at(text, paren + 1)
                        if t:
                            pairs.append((m.group(2), t))
                for m in LAMBDA_WRAPPER.finditer(text):
                    # The lambda lives until its enclosing block closes.
                    for paren in calls(text, m.group(1), m.end(), block_end(text, m.end())):
                        t = literal_at(text, paren + 1)
                        if t:
                            pairs.append((m.group(2), t))
                for m in CLASS_ALIAS.finditer(text):
                    for paren in calls(text, m.group(1) + "::tr", m.end()):
                        t = literal_at(text, paren + 1)
                        if t:
                            pairs.append((m.group(2), t))
                for helper, (context, positions) in HELPER_ARGUMENTS.items():
                    for paren in calls(text, helper):
                        starts, _ = split_arguments(text, paren)
                        for p in positions:
                            if p < len(starts):
                                t = literal_at(text, starts[p])
                                if t and t.strip():
                                    pairs.append((context, t))
    return pairs


# Files whose texts sit in tables (question boxes, combo items, captions, report lines) that reach
# translate() at run time through variables: file -> the context they are translated in. Every literal
# of such a file that reads as text is taken (see table_literal).
TABLE_FILES = {
    "ui/hdroperator/hdroperatordock.cpp": "HDROperatorDockWidget",
    "ui/exposure/exposuredock.cpp": "HDRExposureDockWidget",
    "model/series_align.cpp": "CExposureSeries",
    "ui/mainwindow/mainwindow_analysis.cpp": "CExposureSeries",
    "ui/mainwindow/mainwindow_series.cpp": "CExposureSeries",
    "ui/mainwindow/mainwindow_stacking.cpp": "CExposureSeries",
    "ui/mainwindow/mainwindow_videofiles.cpp": "CExposureSeries",
    "ui/mainwindow/seriescommands.cpp": "HDRMainWindow",
    "ui/postprocessing/assistants/structuredetection.cpp": "HDRPostProcessingDockWidget",
    "ui/postprocessing/curvetools.cpp": "HDRMainWindow",
    "ui/presets/presetimport.cpp": "HDRPresetsDockWidget",
    "ui/presets/presetgallery.cpp": "HDRPresetsDockWidget",
    "ui/postprocessing/assistants/multipletonemapping.cpp": "HDRPostProcessingDockWidget",
    "ui/postprocessing/lutarea.cpp": "HDRPostProcessingDockWidget",
    "ui/postprocessing/postprocessingdock.cpp": "HDRPostProcessingDockWidget",
    "model/postprocessing/stack_layout.cpp": "HDRPostProcessingDockWidget",
    "model/stacking.cpp": "HDRMainWindow",
    "model/development.cpp": "IExposure",
}
# Helpers whose every literal argument is a text translated in one context (a question record's title,
# text, choices and cancel button): helper -> context.
QUESTION_HELPERS = {"AskSeriesQuestion": "CExposureSeries"}
PRINTF_OR_LOG = re.compile(r'%[-+ #0-9.]*[sdfiuxXlgp]|\\r|\n$|^\s|\s$|[{};<>#]|::|\(\)$|^\.|/m_p|^stop:|^[A-Za-z]*[a-z][A-Z]\w*/\w+$|^\w+\.\w{2,4}$')
IDENTIFIER = re.compile(r'^[A-Za-z0-9_.]*(_|[a-z][A-Z0-9])[A-Za-z0-9_.]*$|^[0-9a-f]{6}$')
# Attribute, settings and signal names that these files also hold as literals.
NOT_TEXTS = {"visible", "version", "name", "kernel", "whiteopacity", "order", "type", "grating", "low", "high",
             "unit", "style", "tooltip", "default", "Category", "darkflatlightmode", "sigmaclip", "scalefactor",
             "Farbmix", "Sat", "Detail", "AI01", "AI02", "Reset",
             "LUTReset", "LUTView", "HDRBrowser", "LUTExport", "IExposure", "Program", "Clear Data",
             "Addons AddEffectsToStackedWidget", '" alt="'}
ADJACENT = re.compile(r'"\s*\n\s*"')


def table_literal(text):
    return bool(re.search(r'[A-Za-zÄÖÜäöüß]{2}', text)) and not PRINTF_OR_LOG.search(text) \
        and not IDENTIFIER.match(text) and text not in NOT_TEXTS


# The HDR presets' keys are put together from a family's stem and its variants.
HDR_PRESET_FAMILY = re.compile(r'\{\s*\d+,\s*"(\w+)",\s*(-?\d),\s*\{')
HDR_PRESET_VARIANTS = {"4": ("scharf", "normal", "weich", "sehr weich"), "3": ("scharf", "weich", "sehr weich"),
                       "-3": ("scharf", "normal", "weich")}


def table_texts(root):
    pairs = []
    for relative, context in TABLE_FILES.items():
        with open(os.path.join(root, relative), encoding="utf-8") as handle:
            text = strip_comments(handle.read())
        text = re.sub(r'^\s*#.*$', '', text, flags=re.M)
        text = ADJACENT.sub("", text)  # the compiler joins neighbouring literals
        for m in STRING.finditer(text):
            if NOT_A_TEXT_BEFORE.search(text, max(0, m.start() - 40), m.start()):
                continue
            t = unescape(m.group(1))
            if table_literal(t):
                pairs.append((context, t))
        if relative.endswith("hdroperatordock.cpp"):
            for m in HDR_PRESET_FAMILY.finditer(text):
                pairs += [(context, "HDR Preset %s %s" % (m.group(1), v)) for v in HDR_PRESET_VARIANTS[m.group(2)]]
    for folder in ("model", "ui"):
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if not f.endswith(".cpp"):
                    continue
                with open(os.path.join(dirpath, f), encoding="utf-8") as handle:
                    text = ADJACENT.sub("", strip_comments(handle.read()))
                for helper, context in QUESTION_HELPERS.items():
                    for paren in calls(text, helper):
                        _, end = split_arguments(text, paren)
                        for m in STRING.finditer(text, paren, end):
                            t = unescape(m.group(1))
                            if table_literal(t):
                                pairs.append((context, t))
    return pairs


# Translation keys kept in engine tables, which lupdate does not read: file -> (context, key pattern).
ENGINE_KEYS = {
    "engine/core/blend.cpp": ("HDRPostProcessingDockWidget", re.compile(r'"(Blendmode [^"\\]+)"')),
}


def engine_texts(root):
    pairs = []
    for relative, (context, pattern) in ENGINE_KEYS.items():
        with open(os.path.join(root, relative), encoding="utf-8") as handle:
            text = strip_comments(handle.read())
        pairs += [(context, m.group(1)) for m in pattern.finditer(text)]
    return pairs


def catalogue_texts(path, context):
    pairs = []
    root = ET.parse(path).getroot()
    for op in root.iter("operator"):
        pairs.append((context, op.get("name", "")))
        kernel = op.get("kernel")
        if kernel:
            pairs.append((context, "tooltip " + kernel))
        for control in op:
            for attribute in ("name", "tooltip", "low", "high", "unit"):
                pairs.append((context, control.get(attribute, "")))
    return pairs


def preset_texts(folder):
    pairs = []
    for f in sorted(os.listdir(folder)):
        if not (f.startswith("quorrelpp_") and f.endswith(".ini")):
            continue
        with open(os.path.join(folder, f), encoding="utf-8") as handle:
            for line in handle:
                if line.startswith("["):
                    if line.strip() != "[General]":
                        break
                    continue
                key, _, value = line.partition("=")
                value = value.strip()
                if len(value) >= 2 and value[0] == value[-1] == '"':
                    value = value[1:-1]
                key = key.strip().lower()
                if key == "displayname":
                    pairs.append(("PPPreset", value))
                elif key in ("category", "searchtag"):
                    pairs.append(("PPPresetCategory", value))
    return pairs


def film_type_texts(path):
    root = ET.parse(path).getroot()
    return [("FilmType", op.get("name", "")) for op in root.iter("operator")
            if op.get("visible") == "1" and "Separator" not in op.get("name", "")]


def all_texts(root):
    pairs = source_texts(root)
    pairs += engine_texts(root)
    pairs += table_texts(root)
    pairs += catalogue_texts(os.path.join(root, "resources/operators/PPOperators.xml"), "PPOperators.xml")
    pairs += catalogue_texts(os.path.join(root, "resources/operators/HDROperators.xml"), "HDROperators.xml")
    pairs += preset_texts(os.path.join(root, "settings"))
    pairs += film_type_texts(os.path.join(root, "settings/filmtypes_quorrel.xml"))
    seen, result = set(), []
    for context, text in pairs:
        # Blank texts (" " for an end without a label) are shown as they are.
        if not text.strip() or (context, text) in seen:
            continue
        seen.add((context, text))
        result.append((context, text))
    return result


def cpp_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: extract.py <root> [--list]")
    pairs = all_texts(sys.argv[1])
    if "--list" in sys.argv[2:]:
        for context, text in pairs:
            print(context + "\t" + text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t"))
        return
    print("// Generated by tools/translations/extract.py for lupdate; never compiled.")
    for context, text in pairs:
        print("QT_TRANSLATE_NOOP(%s, %s);" % (cpp_literal(context), cpp_literal(text)))


if __name__ == "__main__":
    main()
