"""Runs `kor info FILE --json` and checks that the output is strict JSON with
the board record's shape: 47 fields by name, every array element, element
records by their field names, a current signature and converted angles."""
import json
import subprocess
import sys


def reject(constant):
    raise ValueError(f"not JSON: {constant}")


def main():
    kor, board = sys.argv[1], sys.argv[2]
    out = subprocess.run([kor, "info", board, "--json"], check=True, capture_output=True).stdout
    record = json.loads(out.decode("utf-8"), parse_constant=reject)

    lengths = {
        "PlanPosition": 11, "PlanWidth": 11, "PlanAngle": 11, "PlanAngleVariable": 5,
        "FoilAngleVariable": 21, "FlexiSegment": 16, "KickAngle": 11, "DeckAngle": 11,
        "FoilThickness": 11, "FoilPosition": 11, "FoilLift": 11, "BezierKnot": 41,
        "BezierHandle": 41, "SectionRails": 5, "Patches": 6, "PerformanceRatings": 9,
    }
    assert len(record) == 47, f"{len(record)} fields"
    for key, n in lengths.items():
        assert len(record[key]) == n, f"{key} has {len(record[key])} elements"
    assert all(set(p) == {"X", "Y"} for p in record["BezierKnot"] + record["BezierHandle"])
    assert all(len(r["A"]) == 4 and len(r["B"]) == 4 for r in record["SectionRails"])
    assert all(set(p) == {"FromPos", "ToPos", "OnBottom", "Weight"} for p in record["Patches"])
    assert set(record["FrontStraps"]) == {"StrapLength", "StrapWidth", "FromTail", "FromStringer",
                                          "Angle", "Weight", "InUse"}
    assert record["VersionSignature"] == "K.O.R. Version 4.1"
    assert record["AnglesConverted"] == -1
    assert record["DesignerName"] and record["BoardName"]
    assert record["PlanPosition"][4] > 0 and record["FoilPosition"][5] > 0


if __name__ == "__main__":
    main()
