#!/usr/bin/env python3
"""Packs the program's own icons (../icons/program/*.png) into the .ico files that nodrix.rc puts
into the Windows program file: nodrix.ico (the application) and nodrix_document.ico (the .med
files' icon). Each .ico holds the PNG image as it is, which Windows reads and scales itself.

Run again after the PNG files change.
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM_ICONS = os.path.join(HERE, "..", "icons", "program")

ICONS = {
    "nodrix.ico": "application.png",
    "nodrix_document.ico": "document.png",
}


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def ico_with_png(data):
    width, height = png_size(data)
    if width > 256 or height > 256:
        raise ValueError("an icon image is at most 256 x 256")
    header = struct.pack("<HHH", 0, 1, 1)
    # 0 stands for 256 in the directory's one-byte sizes.
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), 6 + 16)
    return header + entry + data


def main():
    for ico, png in ICONS.items():
        with open(os.path.join(PROGRAM_ICONS, png), "rb") as source:
            data = source.read()
        try:
            packed = ico_with_png(data)
        except ValueError as error:
            sys.exit(f"{png}: {error}")
        with open(os.path.join(HERE, ico), "wb") as target:
            target.write(packed)


if __name__ == "__main__":
    main()
