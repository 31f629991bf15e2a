#!/usr/bin/env python3
"""Runs `kor export --dxf` and `--template-dxf` on a board and reads both files
with ezdxf, a DXF reader of its own, as a cutting shop's program would: release
12, millimetres, the named layers, every polyline closed, and an outline as long
and as wide as the board (`kor info --json`) in millimetres.

usage: check_dxf.py KOR BOARD OUTDIR
"""
import json
import os
import subprocess
import sys

import ezdxf

CUT_LAYERS = ["OUTLINE", "PROFILE"] + [f"SECTION_{n}" for n in range(1, 6)] + ["FINS"]
TEMPLATE_LAYERS = ["OUTLINE", "PROFILE", "STRINGER", "STATIONS", "TEXT"]


def fail(message):
    sys.exit(message)


def extent(polylines):
    xs = [v.dxf.location[0] for p in polylines for v in p.vertices]
    ys = [v.dxf.location[1] for p in polylines for v in p.vertices]
    return min(xs), max(xs), min(ys), max(ys)


def read(path, layers):
    doc = ezdxf.readfile(path)
    if doc.dxfversion != "AC1009":
        fail(f"{path}: release {doc.dxfversion}, not R12")
    if doc.header.get("$INSUNITS") != 4:
        fail(f"{path}: not in millimetres")
    names = {layer.dxf.name for layer in doc.layers}
    missing = [name for name in layers if name not in names]
    if missing:
        fail(f"{path}: no layers {missing}")
    auditor = doc.audit()
    if auditor.has_errors:
        fail(f"{path}: {len(auditor.errors)} errors")
    msp = doc.modelspace()
    polylines = list(msp.query("POLYLINE"))
    if not polylines or not all(p.is_closed for p in polylines):
        fail(f"{path}: a polyline is open")
    return msp, polylines


def main():
    kor, board, outdir = sys.argv[1:4]
    os.makedirs(outdir, exist_ok=True)
    cut, template = os.path.join(outdir, "cut.dxf"), os.path.join(outdir, "template.dxf")
    subprocess.run([kor, "export", board, "--dxf", cut, "--template-dxf", template], check=True,
                   stdout=subprocess.DEVNULL)
    record = json.loads(subprocess.run([kor, "info", board, "--json"], check=True,
                                       capture_output=True, text=True).stdout)
    length = (record["PlanPosition"][4] - record["PlanPosition"][0]) * 10.0
    width = record["PlanWidth"][2] * 10.0

    msp, polylines = read(cut, CUT_LAYERS)
    for layer in CUT_LAYERS[:-1]:
        if not [p for p in polylines if p.dxf.layer == layer]:
            fail(f"{cut}: nothing on {layer}")
    x0, x1, y0, y1 = extent([p for p in polylines if p.dxf.layer == "OUTLINE"])
    if abs(x1 - x0 - length) > 0.01 or abs(y1 - y0 - width) > 0.05:
        fail(f"{cut}: outline {x1 - x0:.3f} x {y1 - y0:.3f} mm, board {length:.3f} x {width:.3f}")

    msp, polylines = read(template, TEMPLATE_LAYERS)
    x0, x1, y0, y1 = extent([p for p in polylines if p.dxf.layer == "OUTLINE"])
    if abs(x1 - x0 - length) > 0.01 or abs(y0) > 1e-6 or abs(y1 - width / 2) > 0.05:
        fail(f"{template}: half outline {x1 - x0:.3f} x {y1 - y0:.3f} mm from y {y0}")
    texts = list(msp.query("TEXT"))
    if not texts or any(t.dxf.layer != "TEXT" for t in texts):
        fail(f"{template}: texts not on the TEXT layer")
    if any(e.dxf.layer == "TEXT" and e.dxftype() != "TEXT" for e in msp):
        fail(f"{template}: a drawing on the TEXT layer")
    print(f"{os.path.basename(board)}: outline {x1 - x0:.1f} x {width:.1f} mm, "
          f"{len(texts)} texts")


if __name__ == "__main__":
    main()
