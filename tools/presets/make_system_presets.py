#!/usr/bin/env python3
"""Writes the shipped system presets settings/quorrelpp_v3_*.ini from the table system_presets.txt.

Every operator gets one parameter slot per control of its catalogue entry (resources/operators/
PPOperators.xml), in the order the stack keeps them: sliders, positions, lines, curves, colours, the layer
control, the geometry control. Slots the table leaves out take the catalogue default. Values are stored the
way the preset reader expects them: trunc(v * 1000) as "uiValue" entries of the array "pfValues", a zero
value as an entry without key, trailing zeros not stored.

    tools/presets/make_system_presets.py            # rewrite settings/quorrelpp_v3_*.ini
    tools/presets/make_system_presets.py --check    # exit 1 when a file differs from the table
"""
import math
import pathlib
import struct
import sys
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE = pathlib.Path(__file__).resolve().parent / "system_presets.txt"
CATALOGUE = ROOT / "resources" / "operators" / "PPOperators.xml"
OUTPUT = ROOT / "settings"

KINDS = ["slider", "position", "line", "spline", "color", "combo", "geometry"]
SLOT_TYPE = {"slider": 0, "position": 1, "color": 2, "spline": 3, "line": 4, "combo": 5, "geometry": 6}
OPERATOR_TYPE = {"tonemapping": 0, "enhance": 1, "geometry": 2, "exposure": 3, "color": 4, "smooth": 5,
                 "artwork": 6, "mask": 7, "ai": 8}
DIAGONAL = [0.0, 0.0, 0.2, 0.2, 0.4, 0.4, 0.6, 0.6, 0.8, 0.8, 1.0, 1.0]
VERSION = {"VersionMajor": 2, "VersionMinor": 13, "VersionBuild": 4078, "VersionFamily": 21}


def read_catalogue():
    entries = {}
    for op in ElementTree.parse(CATALOGUE).getroot().iter("operator"):
        slots = {kind: [] for kind in KINDS}
        for element in op:
            if element.tag in slots:
                slots[element.tag].append(element.attrib)
        entries[op.attrib["kernel"]] = (op.attrib, slots)
    return entries


def default_values(kind, attributes):
    values = [0.0] * 256
    if kind == "slider":
        values[0] = float(attributes.get("default", "0"))
    elif kind == "position":
        values[0], values[1] = float(attributes.get("x", "0")), float(attributes.get("y", "0"))
    elif kind == "line":
        for i, key in enumerate(("x1", "y1", "x2", "y2")):
            values[i] = float(attributes.get(key, "0"))
    elif kind == "spline":
        values[:12] = DIAGONAL
    elif kind == "color":
        for i, key in enumerate(("r", "g", "b")):
            values[2 + i] = float(attributes.get(key, "0"))
    elif kind == "combo":
        values[1] = 100.0
    return values


def given_values(kind, text):
    numbers = [float(part) for part in text.split(",")]
    expected = {"slider": 1, "position": 2, "line": 4, "spline": 12, "color": 3, "combo": 2}.get(kind)
    if expected is None or len(numbers) != expected:
        raise ValueError(f"{kind} takes {expected} values, got {len(numbers)}")
    values = [0.0] * 256
    if kind == "color":
        values[2:5] = numbers
    else:
        values[:len(numbers)] = numbers
    return values


def read_table():
    presets, current = [], None
    for number, raw in enumerate(TABLE.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            current = {"file": line[1:-1], "header": {}, "operators": []}
            presets.append(current)
            continue
        key, _, value = (part.strip() for part in line.partition("="))
        if current is None or not key:
            raise ValueError(f"{TABLE.name}:{number}: line outside a preset")
        if key == "Operator":
            fields = [field.strip() for field in line.partition("=")[2].split("|")]
            slots = {}
            for field in fields[1:]:
                name, _, values = (part.strip() for part in field.partition("="))
                slots[name] = values
            current["operators"].append((fields[0], slots, number))
        else:
            current["header"][key] = value
    return presets


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def stored(value):
    # The writer's encoding: the 32 bits of trunc(v * 1000) in single precision.
    single = struct.unpack("f", struct.pack("f", value))[0]
    t = math.trunc(struct.unpack("f", struct.pack("f", single * 1000.0))[0])
    return t & 0xFFFFFFFF


def render(preset, catalogue):
    header = preset["header"]
    lines = ["[General]", "TimeStamp=0", "DisplayName=" + quoted(header["DisplayName"]),
             "Category=" + quoted(header["Category"]), "SearchTag=" + quoted(header.get("SearchTag", ""))]
    lines += [f"{key}={value}" for key, value in VERSION.items()]
    for index, (kernel, given, number) in enumerate(preset["operators"]):
        if kernel not in catalogue:
            raise ValueError(f"{TABLE.name}:{number}: {kernel} is not in the catalogue")
        attributes, slots = catalogue[kernel]
        known = {f"{kind}{i}" for kind in KINDS for i in range(len(slots[kind]))}
        unknown = set(given) - known
        if unknown:
            raise ValueError(f"{TABLE.name}:{number}: {kernel} has no slot {', '.join(sorted(unknown))}")
        lines += ["", f"[Operator_{index:06d}]", f"Kernel={kernel}",
                  f"eType={OPERATOR_TYPE[attributes.get('type', 'tonemapping')]}", "bActive=true",
                  f"iprecalcSmooth={int(attributes.get('precalcSmooth', '0'))}",
                  "bReadBWPoint=" + ("true" if attributes.get("readBWpoint") == "1" else "false"),
                  "bCalcBW=" + ("true" if attributes.get("calcBW") == "1" else "false"),
                  "bCalcGradation=" + ("true" if attributes.get("calcGradation") == "1" else "false")]
        slot = 0
        for kind in KINDS:
            for i, element in enumerate(slots[kind]):
                name = f"{kind}{i}"
                values = given_values(kind, given[name]) if name in given else default_values(kind, element)
                group = f"Parameter_{slot:x}"
                codes = [stored(v) for v in values]
                size = max((k + 1 for k, code in enumerate(codes) if code != 0), default=0)
                lines.append(f"{group}\\eType={SLOT_TYPE[kind]}")
                for k in range(size):
                    if codes[k] != 0:
                        lines.append(f"{group}\\pfValues\\{k + 1}\\uiValue={codes[k]}")
                lines.append(f"{group}\\pfValues\\size={size}")
                slot += 1
    return "\n".join(lines) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    catalogue = read_catalogue()
    wanted = {f"quorrelpp_v3_{p['file']}.ini": render(p, catalogue) for p in read_table()}
    present = {path.name for path in OUTPUT.glob("quorrelpp_v3_*.ini")}
    differing = [name for name, text in wanted.items()
                 if not (OUTPUT / name).exists() or (OUTPUT / name).read_text(encoding="utf-8") != text]
    stale = sorted(present - set(wanted))
    if check:
        for name in differing + stale:
            print(f"{name} does not match the table", file=sys.stderr)
        return 1 if differing or stale else 0
    for name in stale:
        (OUTPUT / name).unlink()
    for name, text in wanted.items():
        (OUTPUT / name).write_text(text, encoding="utf-8")
    print(f"{len(wanted)} presets written to {OUTPUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
