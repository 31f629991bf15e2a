#!/usr/bin/env python3
"""Runs `kor mesh` on a board and checks the binary STL as a mesh tool would,
independently of the C++ code: the size matches the triangle count, corners
at the same position are one vertex, every edge is shared by exactly two
triangles running along it in opposite directions, the stored normals agree
with the winding, and the enclosed volume (signed tetrahedra) is positive and
within 0.2% of the board's quick volume.

usage: check_stl.py KOR BOARD OUT.stl
"""
import json
import math
import struct
import subprocess
import sys


def main():
    kor, board, out = sys.argv[1:4]
    subprocess.run([kor, "mesh", board, out, "--detail", "5"], check=True,
                   stdout=subprocess.DEVNULL)
    volume = json.loads(subprocess.run([kor, "volume", board, "--json"], check=True,
                                       capture_output=True, text=True).stdout)["quickVolume"]
    data = open(out, "rb").read()
    if data[:5] == b"solid":
        sys.exit("header starts with 'solid'")
    (count,) = struct.unpack_from("<I", data, 80)
    if len(data) != 84 + 50 * count or count == 0:
        sys.exit(f"{len(data)} bytes for {count} triangles")
    index = {}
    edges = set()
    enclosed = 0.0
    for t in range(count):
        values = struct.unpack_from("<12f", data, 84 + 50 * t)
        normal, corners = values[:3], [values[3 + 3 * k: 6 + 3 * k] for k in range(3)]
        ids = [index.setdefault(c, len(index)) for c in corners]
        if len(set(ids)) != 3:
            sys.exit(f"triangle {t} has a repeated corner")
        for k in range(3):
            edge = (ids[k], ids[(k + 1) % 3])
            if edge in edges:
                sys.exit(f"edge {edge} used twice in one direction")
            edges.add(edge)
        a, b, c = corners
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        cross = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        length = math.sqrt(sum(x * x for x in cross))
        if length > 1e-3 and sum(cross[i] * normal[i] for i in range(3)) < 0.99 * length:
            sys.exit(f"triangle {t}: the normal disagrees with the winding")
        enclosed += (a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2])
                     + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6.0
    for a, b in edges:
        if (b, a) not in edges:
            sys.exit(f"edge {a}-{b} has no partner: the mesh is open")
    litres = enclosed / 1e6
    if not abs(litres - volume) <= 0.002 * volume:
        sys.exit(f"mesh encloses {litres} litres, the board {volume}")
    print(f"{count} triangles, {len(index)} vertices, {litres:.3f} of {volume:.3f} litres")


if __name__ == "__main__":
    main()
