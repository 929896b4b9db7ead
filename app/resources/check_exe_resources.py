#!/usr/bin/env python3
"""Checks the resources of a built fslumara.exe: the version resource carries the
project's version and the texts installers and Explorer show, and the manifest asks for
the invoker's rights and names Windows 7 to 11.

    check_exe_resources.py EXE VERSION      (VERSION as "3.0.0.0")

The resources are taken out with wrestool (icoutils)."""
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET


def resource(exe, kind):
    out = subprocess.run(["wrestool", "-x", "--raw", "--type=%d" % kind, exe], capture_output=True,
                         check=True).stdout
    if not out:
        sys.exit("%s: no resource of type %d" % (exe, kind))
    return out


def blocks(data, start, end):
    """The blocks of a VS_VERSIONINFO tree from start to end: (key, value, children)."""
    while start + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, start)
        if length == 0:
            break
        key_end = start + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[start + 6:key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_bytes = value_length * 2 if kind == 1 else value_length
        value = data[value_start:value_start + value_bytes]
        children = (value_start + value_bytes + 3) & ~3
        yield key, value, data, children, start + length
        start = (start + length + 3) & ~3


def strings(data):
    found = {}
    for key, _, d, children, end in blocks(data, 0, len(data)):
        assert key == "VS_VERSION_INFO", key
        for key2, _, d2, children2, end2 in blocks(d, children, end):
            if key2 != "StringFileInfo":
                continue
            for _, _, d3, children3, end3 in blocks(d2, children2, end2):
                for name, value, _, _, _ in blocks(d3, children3, end3):
                    found[name] = value.decode("utf-16-le").rstrip("\0")
    return found


def fixed_version(data):
    signature = data.find(struct.pack("<I", 0xFEEF04BD))
    if signature < 0:
        sys.exit("no fixed version block")
    ms, ls = struct.unpack_from("<II", data, signature + 8)
    return "%d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)


def main():
    exe, version = sys.argv[1], sys.argv[2]
    errors = []
    info = resource(exe, 16)
    texts = strings(info)
    expected = {"FileVersion": version, "ProductVersion": version, "ProductName": "fslumara",
                "OriginalFilename": "fslumara.exe"}
    for name, value in expected.items():
        if texts.get(name) != value:
            errors.append("%s is %r, not %r" % (name, texts.get(name), value))
    for name in ("FileDescription", "LegalCopyright"):
        if not texts.get(name):
            errors.append("no " + name)
    if fixed_version(info) != version:
        errors.append("the fixed file version is %s, not %s" % (fixed_version(info), version))

    manifest = ET.fromstring(resource(exe, 24))
    ns = {"v3": "urn:schemas-microsoft-com:asm.v3",
          "c": "urn:schemas-microsoft-com:compatibility.v1"}
    levels = [e.get("level") for e in manifest.iterfind(".//v3:requestedExecutionLevel", ns)]
    if levels != ["asInvoker"]:
        errors.append("execution levels %s, not asInvoker" % levels)
    systems = {e.get("Id") for e in manifest.iterfind(".//c:supportedOS", ns)}
    wanted = {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
              "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}
    if systems != wanted:
        errors.append("supported systems %s" % sorted(systems))

    for e in errors:
        print("%s: %s" % (exe, e))
    if not errors:
        print("%s: version %s, %s" % (exe, version, texts))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
